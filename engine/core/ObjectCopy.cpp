// Copying scene objects: the hierarchy with blank components first, then every component's fields,
// so that references between the copied objects can be mapped onto the copies.
#include "engine/core/ObjectCopy.h"

#include <set>
#include <typeindex>
#include <unordered_map>
#include <vector>

#include "engine/core/Component.h"
#include "engine/core/FieldWriter.h"
#include "engine/core/Log.h"
#include "engine/core/ObjectLifecycle.h"

namespace vindra::ObjectCopy {

namespace {

// Copies a hierarchy in two passes. CopyTree walks the source depth first and records each source
// and its counterpart in Copying; Instantiate then runs the field copy over the recorded component
// pairs, when every possible reference target already exists.
struct Copying {
  std::unordered_map<Object*, Object*> copies;  // source object or component -> its copy
  std::vector<std::pair<const Component*, Component*>> components;
};

void ReportUncopyable(const Component& component) {
  static std::set<std::type_index> reported;
  if (reported.insert(typeid(component)).second)
    Debug::LogError(component.TypeName() + " cannot be copied, so copies of " + component.gameObject().name +
                    " go without it; give it AddCopyTo.");
}

GameObject* CopyTree(const GameObject& source, Transform* parent, Copying& copying) {
  GameObject* copy = GameObject::Create(source.name, parent);
  // The cast only makes the key type match the non-const pointers that the remap lookup receives.
  copying.copies[const_cast<GameObject*>(&source)] = copy;
  copy->tag = source.tag;
  copy->SetLayer(source.Layer());
  Transform& placement = copy->transform();
  placement.SetLocalPosition(source.transform().LocalPosition());
  placement.SetLocalRotation(source.transform().LocalRotation());
  placement.SetLocalScale(source.transform().LocalScale());
  for (const auto& component : source.Components()) {
    // A component skipped here or below never enters the map, so a copied reference to it keeps
    // pointing at the source's component.
    if (component->IsDestroyRequested()) continue;
    Component* blank = component->AddCopyTo(*copy);
    if (!blank) {
      ReportUncopyable(*component);
      continue;
    }
    blank->SetEnabled(component->Enabled());
    copying.copies[component.get()] = blank;
    copying.components.emplace_back(component.get(), blank);
  }
  for (Transform* child : source.transform().Children())
    if (!child->gameObject().IsDestroyRequested()) CopyTree(child->gameObject(), &placement, copying);
  copy->SetActive(source.ActiveSelf());
  return copy;
}

}  // namespace

GameObject* Instantiate(const GameObject& source, Transform* parent) {
  // Declared first so that it closes after the field copy, and Awake sees the copied values.
  // Inside a caller's scope, waking waits for that one instead.
  ConstructionScope wakeWhenCopied;
  Copying copying;
  GameObject* copy = CopyTree(source, parent, copying);
  // A reference to a copied sibling yields the sibling's copy; one to an object outside the tree,
  // or null, is not in the map and comes back unchanged.
  const auto remap = [&copying](Object* object) -> Object* {
    const auto found = copying.copies.find(object);
    return found == copying.copies.end() ? object : found->second;
  };
  for (const auto& [from, to] : copying.components) FieldCopy(*to, remap).Run(*from);
  return copy;
}

}  // namespace vindra::ObjectCopy
