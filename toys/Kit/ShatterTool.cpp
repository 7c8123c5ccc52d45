// The standard shatter component's pieces: copies under the parent with a share of the mass and
// the source's motion.
#include "toys/Kit/ShatterTool.h"

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Objects.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/Rigidbody.h"
#include "engine/core/ObjectCopy.h"

namespace vindra {

namespace {

// The piece's share of the mass goes by the volume of its bounds, as the pieces' sizes show.
float BoundsVolume(const ConvexPiece& piece) {
  const vec3 size = piece.bounds.size();
  return size.x * size.y * size.z;
}

}  // namespace

std::vector<GameObject*> ShatterTool::CreateNewObjects(const std::vector<ConvexPiece>& pieces) {
  float totalVolume = 0;
  for (const ConvexPiece& piece : pieces) totalVolume += BoundsVolume(piece);
  ClearMeshes(gameObject());
  const Rigidbody* sourceBody = GetComponent<Rigidbody>();
  std::vector<GameObject*> objects;
  {
    ConstructionScope wakeWhenConfigured;
    for (const ConvexPiece& piece : pieces) {
      const float share = totalVolume > 0 ? BoundsVolume(piece) / totalVolume : 1.0f / pieces.size();
      objects.push_back(MakePiece(piece, sourceBody, share));
    }
  }
  // The pieces' bodies are built now rather than at the next step: the cost of a shatter falls
  // within the frame that applies it.
  if (PhysicsWorld* world = PhysicsWorld::Find()) world->SyncTransforms();
  return objects;
}

GameObject* ShatterTool::MakePiece(const ConvexPiece& piece, const Rigidbody* sourceBody, float share) {
  GameObject* copy = ObjectCopy::Instantiate(gameObject(), transform().Parent());
  if (ShatterTool* tool = copy->GetComponent<ShatterTool>()) tool->TakePiece(*copy, piece);
  Rigidbody* body = copy->GetComponent<Rigidbody>();
  if (body && sourceBody) {
    body->SetMass(share * sourceBody->Mass());
    if (!body->IsKinematic()) {
      const vec3 centerOfMass = copy->transform().TransformPoint(piece.centroid);
      body->SetVelocity(sourceBody->GetPointVelocity(centerOfMass) * speedForce);
      body->SetAngularVelocity(transform().Up() * speedForce);
    }
  }
  return copy;
}

const MessageTable* ShatterTool::Messages() const {
  static const MessageTable table =
      MessageTable().On("Shatter", &ShatterTool::Shatter).On("Split", &ShatterTool::Split);
  return &table;
}

void ShatterTool::DescribeFields(FieldWriter& w) const {
  DescribeShatterFields(w);
  w("speedForce", speedForce);
}

}  // namespace vindra
