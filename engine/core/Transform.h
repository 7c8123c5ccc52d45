// Position, rotation and scale of a GameObject relative to its parent, and the object hierarchy.
#pragma once

#include <cstdint>
#include <string_view>
#include <vector>

#include "engine/math/Math.h"

namespace vindra {

class GameObject;

enum class Space { World, Self };

class Transform {
 public:
  explicit Transform(GameObject& owner) : _gameObject(&owner) {}
  Transform(const Transform&) = delete;
  Transform& operator=(const Transform&) = delete;

  GameObject& gameObject() const { return *_gameObject; }

  // Local TRS, relative to the parent.
  const vec3& LocalPosition() const { return _localPosition; }
  const quat& LocalRotation() const { return _localRotation; }
  const vec3& LocalScale() const { return _localScale; }
  void SetLocalPosition(const vec3& p);
  void SetLocalRotation(const quat& q);
  void SetLocalScale(const vec3& s);
  vec3 LocalEulerAngles() const;
  void SetLocalEulerAngles(const vec3& degrees);

  // World space.
  vec3 Position() const;
  quat Rotation() const;
  vec3 EulerAngles() const;
  vec3 LossyScale() const;
  void SetPosition(const vec3& p);
  void SetRotation(const quat& q);
  void SetEulerAngles(const vec3& degrees);
  const mat4& LocalToWorldMatrix() const;
  mat4 WorldToLocalMatrix() const;

  vec3 Forward() const { return Rotation() * vec3(0, 0, 1); }
  vec3 Up() const { return Rotation() * vec3(0, 1, 0); }
  vec3 Right() const { return Rotation() * vec3(1, 0, 0); }

  vec3 TransformPoint(const vec3& p) const;
  vec3 InverseTransformPoint(const vec3& p) const;
  vec3 TransformDirection(const vec3& d) const { return Rotation() * d; }
  vec3 InverseTransformDirection(const vec3& d) const { return glm::inverse(Rotation()) * d; }
  vec3 TransformVector(const vec3& v) const;

  void Translate(const vec3& delta, Space relativeTo = Space::Self);
  void Rotate(const vec3& eulerDegrees, Space relativeTo = Space::Self);
  void RotateAround(const vec3& point, const vec3& axis, float degrees);
  void LookAt(const vec3& target, const vec3& up = {0, 1, 0});

  // Hierarchy.
  Transform* Parent() const { return _parent; }
  // Keeps the world pose when `worldPositionStays`, else keeps the local values.
  void SetParent(Transform* parent, bool worldPositionStays = true);
  int ChildCount() const { return static_cast<int>(_children.size()); }
  Transform* GetChild(int index) const;
  const std::vector<Transform*>& Children() const { return _children; }
  // A child by name, or a descendant by a '/'-separated path of names; null when absent.
  Transform* Find(std::string_view path) const;
  int GetSiblingIndex() const;
  void SetSiblingIndex(int index);
  void SetAsLastSibling();
  void SetAsFirstSibling() { SetSiblingIndex(0); }
  Transform* Root();
  bool IsChildOf(const Transform& ancestor) const;

  // Grows whenever the world pose of this transform changes (including through a parent), so
  // renderers and physics copy the pose only when it moved.
  uint64_t Version() const { return _version; }

 private:
  friend class GameObject;
  friend class ObjectLifecycle;
  void MarkWorldDirty();
  void DetachFromParent();

  GameObject* _gameObject;
  Transform* _parent = nullptr;
  std::vector<Transform*> _children;
  vec3 _localPosition{0};
  quat _localRotation{1, 0, 0, 0};
  vec3 _localScale{1};
  mutable mat4 _world{1.0f};
  mutable bool _worldDirty = true;
  uint64_t _version = 1;
};

}  // namespace vindra
