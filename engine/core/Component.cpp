// Component accessors, routines and delayed calls.
#include "engine/core/Component.h"

#include "engine/core/Engine.h"

namespace vindra {

// Connects a component to its object and to the engine's shared services. Enabling, routines and
// delayed calls are forwarded to the current Engine with this component as the owner, which is how
// they can later be cancelled together. Little is decided here beyond whether a routine may start.
Transform& Component::transform() const { return _gameObject->transform(); }

const std::string& Component::TypeName() const { return SimpleTypeName(typeid(*this)); }

void Component::SetEnabled(bool enabled) { Engine::Get().objects.SetEnabled(*this, enabled); }

// Reports whether OnEnable has run without a matching OnDisable, not the enabled flag itself.
bool Component::IsActiveAndEnabled() const { return _onEnableCalled; }

RoutineId Component::StartCoroutine(Routine routine) {
  Routine::Handle handle = routine.Release();
  if (!handle) return 0;
  if (!_gameObject->ActiveInHierarchy() || _destroying) {
    // Release handed the coroutine frame to this function, so a refused routine must be destroyed
    // here or it would leak.
    handle.destroy();
    Debug::LogError("Coroutine couldn't be started because the game object '" + _gameObject->name +
                    "' is inactive!");
    return 0;
  }
  return Engine::Get().routines.Start(this, handle);
}

void Component::StopCoroutine(RoutineId id) { Engine::Get().routines.Stop(id); }

void Component::StopAllCoroutines() { Engine::Get().routines.StopAll(this); }

// The negative repeat rate marks a call that does not repeat.
void Component::Invoke(std::string_view name, float delay) { Engine::Get().invokes.Add(*this, name, delay, -1.0f); }

void Component::InvokeRepeating(std::string_view name, float delay, float repeatRate) {
  Engine::Get().invokes.Add(*this, name, delay, repeatRate);
}

void Component::CancelInvoke() { Engine::Get().invokes.Cancel(this, {}); }

void Component::CancelInvoke(std::string_view name) { Engine::Get().invokes.Cancel(this, name); }

bool Component::IsInvoking(std::string_view name) const { return Engine::Get().invokes.IsInvoking(this, name); }

}  // namespace vindra
