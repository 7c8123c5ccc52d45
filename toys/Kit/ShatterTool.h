// The standard shatter component: answers "Shatter" (a world point) and "Split" (world planes) by
// replacing its object with one copy per piece of its convex hull, handing on the body's mass and
// motion. Pieces go under the object's parent.
#pragma once

#include <vector>

#include "engine/core/Component.h"
#include "toys/Kit/ShatterCore.h"

namespace vindra {

class Rigidbody;

class ShatterTool : public Component, public ShatterCore {
 public:
  float speedForce = 10;  // factor on the velocities handed on to the pieces

  // The centre of the mesh's bounds in world space.
  vec3 Center() const { return transform().TransformPoint(center); }

  void Start() override { StartShatterable(gameObject()); }
  // Splits by `cuts` random planes through `point`, unless the generation limit is reached.
  void Shatter(const vec3& point) { HandleShatter(gameObject(), point); }
  void Split(const std::vector<Plane>& planes) { HandleSplit(gameObject(), planes); }

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<ShatterTool>(); }

 private:
  std::vector<GameObject*> CreateNewObjects(const std::vector<ConvexPiece>& pieces) override;
  // A copy with piece's hull and mesh, `share` of the source's mass and its motion.
  GameObject* MakePiece(const ConvexPiece& piece, const Rigidbody* sourceBody, float share);
};

}  // namespace vindra
