// Base of everything that lives in a scene, and Ref<T>, a reference that reads as empty once its
// object is destroyed (so a toy holding a reference to a destroyed piece never touches freed memory).
#pragma once

#include <cassert>
#include <cstdint>
#include <memory>
#include <string>

namespace vindra {

class Object {
 public:
  std::string name;

  Object() : _alive(std::make_shared<bool>(true)) {}
  Object(const Object&) = delete;
  Object& operator=(const Object&) = delete;
  virtual ~Object() { *_alive = false; }

  // Unique per process, in creation order.
  uint64_t InstanceId() const { return _instanceId; }
  // False once Destroy has been asked for (the object lives on until the end of the frame).
  bool IsDestroyRequested() const { return _destroyRequested; }
  const std::shared_ptr<bool>& AliveToken() const { return _alive; }

 protected:
  // Makes every Ref to this object read empty; the memory goes later, when no hook is running.
  void MarkDead() { *_alive = false; }
  friend class Engine;
  friend class ObjectLifecycle;
  uint64_t _instanceId = 0;
  bool _destroyRequested = false;

 private:
  std::shared_ptr<bool> _alive;
};

template <class T>
class Ref {
 public:
  Ref() = default;
  Ref(std::nullptr_t) {}
  Ref(T* object) : _object(object), _alive(object ? object->AliveToken() : nullptr) {}
  template <class U>
  Ref(const Ref<U>& other) : Ref(static_cast<T*>(other.Get())) {}

  T* Get() const { return _alive && *_alive ? _object : nullptr; }
  T* operator->() const {
    T* p = Get();
    assert(p && "Ref used after its object was destroyed; check it with `if (ref)` first");
    return p;
  }
  T& operator*() const { return *operator->(); }
  explicit operator bool() const { return Get() != nullptr; }
  bool operator==(const Ref& other) const { return Get() == other.Get(); }
  bool operator==(const T* other) const { return Get() == other; }
  void Reset() { *this = Ref(); }

 private:
  T* _object = nullptr;
  std::shared_ptr<bool> _alive;
};

}  // namespace vindra
