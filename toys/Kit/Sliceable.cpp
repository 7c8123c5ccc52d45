// Slicing an object off the main thread and replacing it by its parts.
#include "toys/Kit/Sliceable.h"

#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Objects.h"
#include "engine/geometry/SliceJob.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/core/ObjectCopy.h"
#include "toys/Kit/PlaneSpace.h"

namespace vindra {

namespace {

// One material per submesh of a part: the source's, then the cap's. A cap next to an earlier cap
// joins its submesh, so that slicing a part again and again does not add a draw per cut.
std::vector<std::shared_ptr<Material>> MaterialsForPart(const std::vector<std::shared_ptr<Material>>& source,
                                                        const std::shared_ptr<Material>& cap, MeshData& mesh) {
  std::vector<std::shared_ptr<Material>> materials;
  // The last submesh is taken to be the new cap: with three submeshes, the first two come from the
  // source.
  const size_t inputSubmeshes = mesh.submeshes.empty() ? 0 : mesh.submeshes.size() - 1;
  // Submeshes beyond the source's material list reuse its last material, and an empty list falls
  // back to the cap's.
  for (size_t i = 0; i < inputSubmeshes; ++i) materials.push_back(source.empty() ? cap : source[std::min(i, source.size() - 1)]);
  if (!materials.empty() && materials.back() == cap) {
    SubMesh& previous = mesh.submeshes[inputSubmeshes - 1];
    const SubMesh& added = mesh.submeshes.back();
    // Merging needs index ranges that touch: a submesh at 60 with 30 indices ends at 90, so a cap
    // of 12 starting at 90 extends it to 42. The count is added before pop_back, which ends the
    // life of the submesh that added refers to.
    if (previous.indexStart + previous.indexCount == added.indexStart) {
      previous.indexCount += added.indexCount;
      mesh.submeshes.pop_back();
      return materials;
    }
  }
  materials.push_back(cap);
  return materials;
}

}  // namespace

void Sliceable::SliceAsync(const Plane& worldPlane, int sliceId, SliceCallback callback) {
  const MeshFilter* filter = GetComponent<MeshFilter>();
  // These refusals call back at once, inside this call, and leave a cut that is already under way
  // untouched.
  if (_pending || gameObject().IsDestroyRequested() || !filter || !filter->sharedMesh) {
    callback({false, sliceId});
    return;
  }
  _pending = true;
  // Converted now, so the cut stays where it was asked for on the object even if the object moves
  // before the result arrives.
  const LocalPlane local = ToLocal(transform(), worldPlane);
  // The job gets its own copy of the mesh data, so later changes to the object's mesh do not reach
  // it.
  auto mesh = std::make_shared<const MeshData>(filter->sharedMesh->Data());
  SliceSettings settings{.fillCut = true, .capUv = capUv};
  SliceMeshAsync(std::move(mesh), Plane::FromNormalAndPoint(local.normal, local.point), std::move(settings),
                 [self = Ref<Sliceable>(this), sliceId, callback = std::move(callback)](std::optional<SliceResult> parts) {
                   Sliceable* sliceable = self.Get();
                   // Cleared before the result is looked at, so an object whose plane missed can
                   // be sliced again.
                   if (sliceable) sliceable->_pending = false;
                   if (!sliceable || !parts || sliceable->gameObject().IsDestroyRequested()) {
                     callback({false, sliceId});
                     return;
                   }
                   callback(sliceable->ReplaceByParts(std::move(*parts), sliceId));
                 });
}

SliceOutcome Sliceable::ReplaceByParts(SliceResult parts, int sliceId) {
  Transform* parent = transform().Parent();
  SliceOutcome outcome{true, sliceId};
  {
    // Both parts are copied from this object, so they are made before it is destroyed, and they
    // get their meshes and materials within the scope.
    ConstructionScope wakeWhenConfigured;
    outcome.negative = MakePart(std::move(parts.lower), parent);
    outcome.positive = MakePart(std::move(parts.upper), parent);
    outcome.positive->transform().SetParent(nullptr, true);
  }
  Destroy(&gameObject());
  return outcome;
}

GameObject* Sliceable::MakePart(MeshData mesh, Transform* parent) {
  GameObject* part = ObjectCopy::Instantiate(gameObject(), parent);
  const std::shared_ptr<Material> cap = capMaterial;
  if (MeshRenderer* renderer = part->GetComponent<MeshRenderer>()) {
    const auto& source = renderer->SharedMaterials();
    // Without a cap material the renderer's last one is used. This may merge submeshes in mesh, so
    // it has to run before the collider and filter take it.
    renderer->SetSharedMaterials(MaterialsForPart(source, cap ? cap : (source.empty() ? nullptr : source.back()), mesh));
  }
  if (MeshCollider* collider = part->GetComponent<MeshCollider>())
    collider->SetSharedMesh(std::make_shared<const MeshData>(mesh));
  // Moves the mesh away, so this has to stay the last use of it.
  if (MeshFilter* filter = part->GetComponent<MeshFilter>()) filter->sharedMesh = Mesh::Make(std::move(mesh), part->name);
  return part;
}

void Sliceable::DescribeFields(FieldWriter& w) const {
  w("capMaterial", capMaterial);
  w("capUv", capUv);
  w.State("_pending", _pending);
}

}  // namespace vindra
