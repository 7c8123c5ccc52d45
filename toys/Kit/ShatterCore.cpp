// Request handling shared by the shatter components.
#include "toys/Kit/ShatterCore.h"

#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "engine/core/Random.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/physics/MeshCollider.h"
#include "engine/core/ObjectCopy.h"
#include "toys/Kit/PlaneSpace.h"
#include "toys/Kit/ShatterTool.h"
#include "toys/Kit/ShatterToolASMR.h"
#include "toys/Kit/ShatterUvMapper.h"

namespace vindra {

// Turns shatter and split requests into convex pieces and replaces the object with them. A shatter
// only makes up random planes and hands them to the split path, which cuts the hull in local
// space, lets the derived component build the new objects and then destroys the source. The hull
// has to be in place before a request arrives, either from the start-up step or from the piece a
// copy was given; without it no split happens.
void ShatterCore::StartShatterable(const GameObject& self) {
  const MeshFilter* filter = self.GetComponent<MeshFilter>();
  const Mesh* mesh = filter ? filter->CurrentMesh() : nullptr;
  if (!hull && mesh) hull = ShatterHull::Build(mesh->Data(), internalHullType);
  CalculateCenter(self);
}

void ShatterCore::HandleShatter(GameObject& self, const vec3& point) {
  // With the default limit of 3, generation 1 goes to 2 and 2 goes to 3, where further shatters
  // are ignored. Direct split requests neither check nor raise it.
  if (self.IsDestroyRequested() || generation >= generationLimit) return;
  ++generation;
  std::vector<Plane> planes;
  // All the planes share the point, so two cuts through the inside of the hull give up to four
  // pieces.
  for (int i = 0; i < cuts; ++i) planes.push_back(Plane::FromNormalAndPoint(Random::OnUnitSphere(), point));
  HandleSplit(self, planes);
}

void ShatterCore::HandleSplit(GameObject& self, const std::vector<Plane>& worldPlanes) {
  std::optional<std::vector<ConvexPiece>> pieces = SplitHull(self, worldPlanes);
  if (!pieces) return;
  std::vector<GameObject*> objects = CreateNewObjects(*pieces);
  // Listeners get the new objects while the source still exists, although both components have
  // cleared its mesh by now.
  if (sendPostSplitMessage) self.SendMessage("PostSplit", objects);
  Destroy(&self);
}

std::optional<std::vector<ConvexPiece>> ShatterCore::SplitHull(GameObject& self,
                                                               const std::vector<Plane>& worldPlanes) const {
  // The object is removed at the end of the frame of its split; a second request in that frame
  // would make a second set of pieces.
  if (self.IsDestroyRequested()) return std::nullopt;
  if (worldPlanes.empty() || !hull || hull->IsEmpty()) return std::nullopt;
  const ShatterUvMapper* uvMapper = self.GetComponent<ShatterUvMapper>();
  if (!uvMapper) {
    Debug::LogWarning(self.name + " has no UvMapper attached! Please attach a UvMapper to use the ShatterTool.");
    return std::nullopt;
  }
  // Sent only once the checks above have passed, so an ignored request gives no PreSplit.
  if (sendPreSplitMessage) self.SendMessage("PreSplit", worldPlanes);
  std::vector<Plane> localPlanes;
  for (const LocalPlane& local : ToLocal(self.transform(), worldPlanes))
    localPlanes.push_back(Plane::FromNormalAndPoint(local.normal, local.point));
  return SplitConvexHull(hull->Convex(), localPlanes, {.fillCut = fillCut, .cutUv = uvMapper->mapper});
}

void ShatterCore::ClearMeshes(GameObject& self) {
  if (MeshFilter* filter = self.GetComponent<MeshFilter>()) filter->sharedMesh.reset();
  if (MeshCollider* collider = self.GetComponent<MeshCollider>()) collider->SetSharedMesh(nullptr);
}

void ShatterCore::TakePiece(GameObject& self, const ConvexPiece& piece) {
  // The old hull's type is read before the assignment replaces it; without an old hull the piece
  // gets Fast.
  hull = std::make_shared<const ShatterHull>(piece.hull, hull ? hull->Type() : HullType::Fast);
  if (MeshFilter* filter = self.GetComponent<MeshFilter>()) filter->sharedMesh = Mesh::Make(piece.mesh, self.name);
  if (MeshCollider* collider = self.GetComponent<MeshCollider>())
    collider->SetSharedMesh(std::make_shared<const MeshData>(piece.hull.ToCollisionMesh()));
  // Reads the mesh assigned above, so it has to come after it.
  CalculateCenter(self);
}

void ShatterCore::CalculateCenter(const GameObject& self) {
  const MeshFilter* filter = self.GetComponent<MeshFilter>();
  if (const Mesh* mesh = filter ? filter->CurrentMesh() : nullptr) center = mesh->LocalBounds().center;
}

void ShatterCore::DescribeShatterFields(FieldWriter& w) const {
  w("generation", generation);
  w("generationLimit", generationLimit);
  w("cuts", cuts);
  w("fillCut", fillCut);
  w("sendPreSplitMessage", sendPreSplitMessage);
  w("sendPostSplitMessage", sendPostSplitMessage);
  w("internalHullType", internalHullType);
  // Pieces get their own hull and centre (TakePiece) rather than the source's.
  if (hull)
    w.Show("hull", hull->Describe());
  else
    w.Show("hull", static_cast<const GameObject*>(nullptr));
  w.State("center", center);
}

}  // namespace vindra
