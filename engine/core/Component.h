// A piece of behaviour or data attached to a GameObject, with the engine's lifecycle hooks.
//
// Order per component: Awake (once, when its object is first active), OnEnable (each time it
// becomes active and enabled), Start (once, before its first FixedUpdate/Update), then every frame
// FixedUpdate (per fixed step), Update, LateUpdate; OnDisable when it stops being active and
// enabled; OnDestroy when destroyed (at the end of the frame that asked for it).
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>

#include "engine/core/FieldWriter.h"
#include "engine/core/Messages.h"
#include "engine/core/Object.h"
#include "engine/core/Routine.h"

namespace vindra {

class GameObject;
class Transform;
struct Collision;
class Collider;
struct Collision2D;
class Collider2D;

class Component : public Object {
 public:
  ~Component() override = default;

  GameObject& gameObject() const { return *_gameObject; }
  Transform& transform() const;
  // The simple class name ("Poppop").
  const std::string& TypeName() const;

  bool Enabled() const { return _enabled; }
  void SetEnabled(bool enabled);
  bool IsActiveAndEnabled() const;

  // Lifecycle hooks; override the ones a component needs.
  virtual void Awake() {}
  virtual void OnEnable() {}
  virtual void Start() {}
  virtual void FixedUpdate() {}
  virtual void Update() {}
  virtual void LateUpdate() {}
  virtual void OnDisable() {}
  virtual void OnDestroy() {}
  virtual void OnApplicationQuit() {}
  virtual void OnApplicationPause(bool /*paused*/) {}

  // Physics events, delivered after the step to every component of both objects.
  virtual void OnCollisionEnter(const Collision&) {}
  virtual void OnCollisionStay(const Collision&) {}
  virtual void OnCollisionExit(const Collision&) {}
  virtual void OnTriggerEnter(Collider&) {}
  virtual void OnTriggerStay(Collider&) {}
  virtual void OnTriggerExit(Collider&) {}
  virtual void OnCollisionEnter2D(const Collision2D&) {}
  virtual void OnCollisionExit2D(const Collision2D&) {}
  virtual void OnTriggerEnter2D(Collider2D&) {}
  virtual void OnTriggerExit2D(Collider2D&) {}

  // Operations callable by name (SendMessage, Invoke). Override to return a static table.
  virtual const MessageTable* Messages() const { return nullptr; }
  // The component's data-model fields, private ones too, for the dump and for copies (FieldWriter).
  virtual void DescribeFields(FieldWriter&) const {}
  // For components that copies of their object carry (ObjectCopy): adds a blank component of this
  // type to `to` and returns it; the copy then takes over the fields DescribeFields lists as copied.
  virtual Component* AddCopyTo(GameObject& /*to*/) const { return nullptr; }
  // Engine components add object-level sections to the dump (mesh, material, audio, body).
  virtual void DescribeObject(nlohmann::ordered_json& /*objectEntry*/) const {}

  // Resumable routines, run by the frame loop and stopped when this component is destroyed or
  // its object is deactivated. The routine runs at once up to its first wait.
  RoutineId StartCoroutine(Routine routine);
  void StopCoroutine(RoutineId id);
  void StopAllCoroutines();

  // Delayed calls of this component's own named operations, in scaled seconds; an unknown name does
  // nothing. They are cancelled when the component is destroyed.
  void Invoke(std::string_view name, float delay);
  void InvokeRepeating(std::string_view name, float delay, float repeatRate);
  void CancelInvoke();
  void CancelInvoke(std::string_view name);
  bool IsInvoking(std::string_view name) const;

  template <class T>
  T* GetComponent() const;

 protected:
  Component() = default;
  // Runs before OnDestroy; for engine base classes that must act whatever the subclass overrides.
  virtual void OnDestroyInternal() {}

 private:
  friend class GameObject;
  friend class ObjectLifecycle;
  GameObject* _gameObject = nullptr;
  bool _enabled = true;
  bool _awoken = false;
  bool _started = false;
  bool _onEnableCalled = false;  // OnEnable ran and OnDisable has not yet
  bool _startQueued = false;
  bool _awaitingConstruction = false;  // attached inside a construction scope that is still open
  bool _destroying = false;
  size_t _slot = 0;  // index in the lifecycle's component list
};

}  // namespace vindra

#include "engine/core/GameObject.h"

namespace vindra {
template <class T>
T* Component::GetComponent() const {
  return _gameObject->GetComponent<T>();
}
}  // namespace vindra
