// GameObject creation, activation and messages.
#include "engine/core/GameObject.h"

#include "engine/core/Component.h"
#include "engine/core/Engine.h"

namespace vindra {

GameObject::GameObject(std::string objectName) { name = std::move(objectName); }

bool GameObject::ComponentDestroyRequested(const Component& component) { return component.IsDestroyRequested(); }

// Defined here because destroying the component pointers needs the complete Component type, which
// the header only declares.
GameObject::~GameObject() = default;

GameObject* GameObject::Create(std::string name, Transform* parent) {
  Engine& engine = Engine::Get();
  Scene* scene = parent ? parent->gameObject().scene() : engine.scenes.SceneUnderConstruction();
  if (!scene) scene = &engine.scenes.ActiveScene();
  return engine.objects.CreateObject(std::move(name), parent, *scene);
}

Scene* GameObject::scene() const { return _scene; }

void GameObject::SetActive(bool active) {
  if (_activeSelf == active) return;
  // Stored before the refresh, which is handed only the object and not the new value.
  _activeSelf = active;
  Engine::Get().objects.RefreshActivation(*this);
}

void GameObject::SetLayer(int layer) {
  // Checked only where assertions are compiled in; callers must keep to the range themselves.
  assert(layer >= 0 && layer < 32 && "layers are 0..31");
  _layer = layer;
  _transform.MarkWorldDirty();  // lets physics wrappers notice the change with the pose
}

void GameObject::Attach(std::unique_ptr<Component> component) {
  Engine::Get().objects.Attach(*this, std::move(component));
}

void GameObject::SendMessage(std::string_view message, const MessageArg& arg, SendMessageOptions options) {
  // Handlers may add or destroy components; call through references that notice.
  std::vector<Ref<Component>> targets;
  targets.reserve(_components.size());
  // The list is fixed before the first call, so a component added by a handler does not get this
  // message. Neither the object's activation nor a component's enabled state is looked at.
  for (const auto& c : _components) targets.emplace_back(c.get());
  bool received = false;
  for (const Ref<Component>& ref : targets) {
    Component* c = ref.Get();
    // A component can be marked for destruction while it still exists, so a non-null reference is
    // not enough.
    if (!c || c->IsDestroyRequested()) continue;
    if (const MessageTable* table = c->Messages())
      if (const MessageTable::Handler* handler = table->Find(message)) {
        // One handler is enough to count as received; components without a message table or
        // without this name are passed over silently.
        received = true;
        (*handler)(*c, arg);
      }
  }
  if (!received && options == SendMessageOptions::RequireReceiver)
    Debug::LogError("SendMessage " + std::string(message) + " has no receiver!");
}

void GameObject::BroadcastMessage(std::string_view message, const MessageArg& arg) {
  std::vector<Ref<GameObject>> targets;
  // Passing true includes inactive objects. The whole subtree is gathered before any handler runs,
  // so handlers may reparent or create objects without disturbing the walk.
  VisitDepthFirst(true, [&](const GameObject& go) {
    targets.emplace_back(const_cast<GameObject*>(&go));
    // Returning true would keep the walk from entering this object's children.
    return false;
  });
  for (const Ref<GameObject>& ref : targets)
    if (GameObject* go = ref.Get()) go->SendMessage(message, arg);
}

}  // namespace vindra
