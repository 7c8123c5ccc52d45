// The slicing toy's shatter component: the same requests as ShatterTool, but the first piece of
// every split stays at the top level in slice mode, lifting the part of its surface above the
// knife's slice point as the blade goes down, and drops when the slicing controller finishes the
// stroke. The other pieces go under the object's parent and keep the body's settings as they are.
#pragma once

#include <memory>
#include <vector>

#include "engine/core/Component.h"
#include "toys/Kit/ShatterCore.h"

namespace vindra {

class Mesh;

class ShatterToolASMR : public Component, public ShatterCore {
 public:
  // The centre of the mesh's bounds in world space.
  vec3 Center() const { return transform().TransformPoint(center); }
  bool IsSlice() const { return _isSlice; }

  void Start() override;
  void Update() override;
  // Splits by `cuts` random planes through `point`, unless the generation limit is reached.
  void Shatter(const vec3& point) { HandleShatter(gameObject(), point); }
  void Split(const std::vector<Plane>& planes) { HandleSplit(gameObject(), planes); }

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<ShatterToolASMR>(); }

 private:
  std::vector<GameObject*> CreateNewObjects(const std::vector<ConvexPiece>& pieces) override;
  void FollowSlicePoint();

  bool _isSlice = false;
  Ref<GameObject> _pointSlice;
  std::vector<vec3> vertices;           // the mesh when slice mode started; never changed
  std::vector<vec3> displacedVertices;  // written back to the mesh
  std::shared_ptr<Mesh> currentMesh;    // this object's own copy of its mesh
  float yPointSlice = 0;                // the lowest world height of the slice point seen so far
  Transform* thisTrans = nullptr;
};

}  // namespace vindra
