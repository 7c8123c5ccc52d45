// The slicing kit's component: cuts its object's mesh by a world plane off the main thread and
// replaces the object by the two parts, copies of it with the parts' meshes. The negative-side part
// takes the object's place under its parent; the positive-side part, the one cut off, goes to the
// top level, so that it no longer moves with what held the object.
#pragma once

#include <functional>
#include <memory>

#include "engine/core/Component.h"
#include "engine/geometry/MeshSlicer.h"
#include "engine/graphics/Material.h"

namespace vindra {

struct SliceOutcome {
  bool success = false;
  int sliceId = 0;
  GameObject* negative = nullptr;  // the parts, when successful
  GameObject* positive = nullptr;
};
using SliceCallback = std::function<void(const SliceOutcome&)>;

class Sliceable : public Component {
 public:
  std::shared_ptr<Material> capMaterial;  // for the cut faces; the object's last material when unset
  UvMapper capUv = PlanarUvMapper();      // texture coordinates of the cut faces

  // `callback` runs on the main thread in a later frame. It is unsuccessful when the plane misses
  // the mesh or the object went meanwhile, and at once when a cut of the object is already under way.
  void SliceAsync(const Plane& worldPlane, int sliceId, SliceCallback callback);

  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<Sliceable>(); }

 private:
  SliceOutcome ReplaceByParts(SliceResult parts, int sliceId);
  GameObject* MakePart(MeshData mesh, Transform* parent);

  bool _pending = false;
};

}  // namespace vindra
