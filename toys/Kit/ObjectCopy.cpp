// Copying scene objects component by component, with the engine's components built in.
#include "toys/Kit/ObjectCopy.h"

#include <set>
#include <unordered_map>

#include "engine/audio/AudioSource.h"
#include "engine/core/Component.h"
#include "engine/core/Log.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/physics/MeshCollider.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"

namespace vindra::ObjectCopy {

namespace {

// Rebuilds an object tree by looking up a copier for each component's runtime type. Instantiate
// creates the object, sets its placement, passes the live components through CopyComponent and
// then calls itself for the children. The copiers sit in one table shared by the built-in types
// and those added through RegisterCopier; each adds its component to the copy and then fills in
// the fields. The enabled flag is carried in CopyComponent, so the field functions leave it out.
void CopyCollider(const Collider& from, Collider& to) {
  to.SetTrigger(from.IsTrigger());
  to.SetMaterial(from.Material());
}

void CopyMeshFilter(const MeshFilter& from, MeshFilter& to) { to.sharedMesh = from.sharedMesh; }

void CopyMeshRenderer(const MeshRenderer& from, MeshRenderer& to) {
  to.SetSharedMaterials(from.SharedMaterials());
  to.sortingOrder = from.sortingOrder;
}

void CopyRigidbody(const Rigidbody& from, Rigidbody& to) {
  to.SetMass(from.Mass());
  to.SetDrag(from.Drag());
  to.SetAngularDrag(from.AngularDrag());
  to.SetSleepVelocities(from.SleepVelocities().x, from.SleepVelocities().y);
  to.SetUseGravity(from.UseGravity());
  to.SetKinematic(from.IsKinematic());
  to.SetConstraints(from.Constraints());
  to.SetInterpolation(from.Interpolation());
}

void CopyMeshCollider(const MeshCollider& from, MeshCollider& to) {
  CopyCollider(from, to);
  to.SetConvex(from.Convex());
  to.SetSharedMesh(from.SharedMesh());
}

void CopyBoxCollider(const BoxCollider& from, BoxCollider& to) {
  CopyCollider(from, to);
  to.SetSize(from.Size());
  to.SetCenter(from.Center());
}

void CopySphereCollider(const SphereCollider& from, SphereCollider& to) {
  CopyCollider(from, to);
  to.SetRadius(from.Radius());
  to.SetCenter(from.Center());
}

void CopyAudioSource(const AudioSource& from, AudioSource& to) {
  to.clip = from.clip;
  to.playOnAwake = from.playOnAwake;
  to.SetVolume(from.Volume());
  to.SetPitch(from.Pitch());
  to.SetLoop(from.Loop());
  to.SetMute(from.Mute());
}

// T is deduced from the field function's signature, so the table key and the component type that
// gets added cannot disagree.
template <class T>
std::pair<const std::type_index, ComponentCopier> Entry(void (*copyFields)(const T&, T&)) {
  return {typeid(T), MakeCopier(copyFields)};
}

std::unordered_map<std::type_index, ComponentCopier>& Copiers() {
  // Built on the first call, so a registration made during static initialisation still finds the
  // built-in entries in place.
  static std::unordered_map<std::type_index, ComponentCopier> copiers{
      Entry(&CopyMeshFilter),   Entry(&CopyMeshRenderer),   Entry(&CopyRigidbody),   Entry(&CopyMeshCollider),
      Entry(&CopyBoxCollider), Entry(&CopySphereCollider), Entry(&CopyAudioSource),
  };
  return copiers;
}

void CopyComponent(const Component& from, GameObject& to) {
  // typeid gives the exact dynamic type, so a class derived from a copied type needs its own
  // entry; the base's copier is not used for it.
  const auto found = Copiers().find(typeid(from));
  if (found == Copiers().end()) {
    static std::set<std::type_index> reported;
    // insert reports true just the first time a type is seen, which keeps a shatter into many
    // pieces from repeating the error.
    if (reported.insert(typeid(from)).second)
      Debug::LogError(from.TypeName() + " has no copier, so copies of " + from.gameObject().name +
                      " go without it; register one with ObjectCopy::Register.");
    return;
  }
  found->second(from, to);
  // The copier returns nothing, so the new component is taken to be the last in the list. A
  // registered copier must therefore add its component, and add it last.
  Component& added = *to.Components().back();
  added.SetEnabled(from.Enabled());
}

}  // namespace

void RegisterCopier(std::type_index type, ComponentCopier copier) { Copiers()[type] = std::move(copier); }

GameObject* Instantiate(const GameObject& source, Transform* parent) {
  GameObject* copy = GameObject::Create(source.name, parent);
  copy->tag = source.tag;
  copy->SetLayer(source.Layer());
  Transform& placement = copy->transform();
  placement.SetLocalPosition(source.transform().LocalPosition());
  placement.SetLocalRotation(source.transform().LocalRotation());
  placement.SetLocalScale(source.transform().LocalScale());
  // Components already marked for destruction are left behind, as are such children below;
  // otherwise the copy would bring them back.
  for (const auto& component : source.Components())
    if (!component->IsDestroyRequested()) CopyComponent(*component, *copy);
  for (Transform* child : source.transform().Children())
    if (!child->gameObject().IsDestroyRequested()) Instantiate(child->gameObject(), &placement);
  // The object's own flag is copied, not the state it inherits from its parents, and only once
  // components and children are in place.
  copy->SetActive(source.ActiveSelf());
  return copy;
}

}  // namespace vindra::ObjectCopy
