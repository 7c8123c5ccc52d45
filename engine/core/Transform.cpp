// Transform hierarchy and the cached world matrix.
#include "engine/core/Transform.h"

#include <algorithm>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/core/Scene.h"

namespace vindra {

// Only the local position, rotation and scale are stored as truth; world values are derived
// through the parent chain. World setters convert into the parent's space and end in the local
// setters, which mark the whole subtree as out of date. The world matrix is rebuilt when next
// read. Each transform is listed either among its parent's children or, as a root, in its scene,
// and SetParent keeps those lists, the scene pointers and the cached matrix in step.
void Transform::SetLocalPosition(const vec3& p) {
  _localPosition = p;
  MarkWorldDirty();
}

void Transform::SetLocalRotation(const quat& q) {
  // Normalizing keeps rounding errors from building up over many small turns, which would distort
  // the matrix.
  _localRotation = glm::normalize(q);
  MarkWorldDirty();
}

void Transform::SetLocalScale(const vec3& s) {
  _localScale = s;
  MarkWorldDirty();
}

vec3 Transform::LocalEulerAngles() const { return Math::EulerAngles(_localRotation); }
void Transform::SetLocalEulerAngles(const vec3& degrees) { SetLocalRotation(Math::Euler(degrees)); }

// Scale applies first, then rotation, then translation: with position (1,0,0), no rotation and
// scale 2, the local point (1,0,0) lands at (3,0,0). A stale parent is rebuilt on the way.
const mat4& Transform::LocalToWorldMatrix() const {
  if (_worldDirty) {
    mat4 local = glm::translate(mat4(1.0f), _localPosition) * glm::mat4_cast(_localRotation) *
                 glm::scale(mat4(1.0f), _localScale);
    _world = _parent ? _parent->LocalToWorldMatrix() * local : local;
    _worldDirty = false;
  }
  return _world;
}

mat4 Transform::WorldToLocalMatrix() const { return glm::inverse(LocalToWorldMatrix()); }

vec3 Transform::Position() const { return vec3(LocalToWorldMatrix()[3]); }

// Multiplies the rotations up the chain instead of reading the matrix, so scale does not get mixed
// in.
quat Transform::Rotation() const { return _parent ? glm::normalize(_parent->Rotation() * _localRotation) : _localRotation; }

vec3 Transform::EulerAngles() const { return Math::EulerAngles(Rotation()); }

// A plain product per axis that ignores rotations between levels, so it is only approximate when a
// rotated child sits under uneven scale.
vec3 Transform::LossyScale() const { return _parent ? _parent->LossyScale() * _localScale : _localScale; }

void Transform::SetPosition(const vec3& p) {
  SetLocalPosition(_parent ? vec3(_parent->WorldToLocalMatrix() * vec4(p, 1.0f)) : p);
}

// Takes the parent's turn out first: under a parent turned 90 degrees about Y, asking for 90 about
// Y stores no local turn.
void Transform::SetRotation(const quat& q) {
  SetLocalRotation(_parent ? glm::inverse(_parent->Rotation()) * q : q);
}

void Transform::SetEulerAngles(const vec3& degrees) { SetRotation(Math::Euler(degrees)); }

vec3 Transform::TransformPoint(const vec3& p) const { return vec3(LocalToWorldMatrix() * vec4(p, 1.0f)); }

vec3 Transform::InverseTransformPoint(const vec3& p) const { return vec3(WorldToLocalMatrix() * vec4(p, 1.0f)); }

// The 0 as fourth component leaves out the translation; scale and rotation still apply.
vec3 Transform::TransformVector(const vec3& v) const { return vec3(LocalToWorldMatrix() * vec4(v, 0.0f)); }

void Transform::Translate(const vec3& delta, Space relativeTo) {
  SetPosition(Position() + (relativeTo == Space::Self ? TransformDirection(delta) : delta));
}

// Multiplying on the right turns about the object's own axes, on the left about the world's.
void Transform::Rotate(const vec3& eulerDegrees, Space relativeTo) {
  quat r = Math::Euler(eulerDegrees);
  if (relativeTo == Space::Self)
    SetLocalRotation(_localRotation * r);
  else
    SetRotation(r * Rotation());
}

// Swings the position around the point and turns the object by the same angle, so it keeps the
// same side towards the point. Half a turn about Y around the origin takes (1,0,0) to (-1,0,0).
void Transform::RotateAround(const vec3& point, const vec3& axis, float degrees) {
  quat r = Math::AngleAxis(degrees, axis);
  SetPosition(point + r * (Position() - point));
  SetRotation(r * Rotation());
}

void Transform::LookAt(const vec3& target, const vec3& up) {
  vec3 forward = target - Position();
  // A target closer than about a millionth of a unit gives no usable direction, so the rotation
  // stays.
  if (glm::dot(forward, forward) < 1e-12f) return;
  SetRotation(Math::LookRotation(forward, up));
}

// Descends into every child, as each world matrix below depends on this one.
void Transform::MarkWorldDirty() {
  _worldDirty = true;
  ++_version;
  for (Transform* child : _children) child->MarkWorldDirty();
}

Transform* Transform::GetChild(int index) const {
  if (index < 0 || index >= ChildCount()) return nullptr;
  return _children[static_cast<size_t>(index)];
}

// Walks one direct child per path part: "Arm/Hand" takes the first child named Arm, then its child
// Hand. It does not try a second Arm if the first has no Hand. A missing part or an empty path
// gives null.
Transform* Transform::Find(std::string_view path) const {
  const Transform* current = this;
  while (current && !path.empty()) {
    size_t slash = path.find('/');
    std::string_view name = path.substr(0, slash);
    const Transform* next = nullptr;
    for (Transform* child : current->_children)
      if (child->gameObject().name == name) {
        next = child;
        break;
      }
    current = next;
    path = slash == std::string_view::npos ? std::string_view{} : path.substr(slash + 1);
  }
  return const_cast<Transform*>(current == this ? nullptr : current);
}

int Transform::GetSiblingIndex() const {
  const std::vector<Transform*>* siblings = nullptr;
  std::vector<Transform*> roots;
  if (_parent) {
    siblings = &_parent->_children;
  } else if (Scene* scene = _gameObject->scene()) {
    for (GameObject* go : scene->RootObjects()) roots.push_back(&go->transform());
    siblings = &roots;
  }
  if (!siblings) return 0;
  auto it = std::find(siblings->begin(), siblings->end(), this);
  return it == siblings->end() ? 0 : static_cast<int>(it - siblings->begin());
}

// The index counts positions after this transform is taken out: in A, B, C, moving A to 1 gives B,
// A, C. Indexes out of range go to the nearest end; roots are left alone.
void Transform::SetSiblingIndex(int index) {
  if (!_parent) return;
  auto& siblings = _parent->_children;
  std::erase(siblings, this);
  index = std::clamp(index, 0, static_cast<int>(siblings.size()));
  siblings.insert(siblings.begin() + index, this);
}

void Transform::SetAsLastSibling() { SetSiblingIndex(static_cast<int>(_parent ? _parent->_children.size() : 0)); }

Transform* Transform::Root() {
  Transform* t = this;
  while (t->_parent) t = t->_parent;
  return t;
}

bool Transform::IsChildOf(const Transform& ancestor) const {
  for (const Transform* t = this; t; t = t->_parent)
    if (t == &ancestor) return true;
  return false;
}

void Transform::DetachFromParent() {
  if (_parent) std::erase(_parent->_children, this);
  _parent = nullptr;
}

void Transform::SetParent(Transform* parent, bool worldPositionStays) {
  if (parent == _parent) return;
  // A cycle would make walks such as Root and MarkWorldDirty run without end.
  assert(!(parent && parent->IsChildOf(*this)) && "SetParent would make a cycle; pick a parent outside this subtree");
  // World values are read before relinking, because they are computed through the old parent.
  vec3 worldPos = Position();
  quat worldRot = Rotation();
  vec3 worldScale = LossyScale();

  Scene* scene = _gameObject->_scene;
  if (_parent)
    DetachFromParent();
  else if (scene)
    std::erase(scene->_roots, _gameObject);

  _parent = parent;
  if (parent) {
    parent->_children.push_back(this);
    // The whole subtree joins the new parent's scene; without a parent it stays in its scene as
    // the last root.
    Engine::Get().scenes.MoveToScene(*_gameObject, parent->gameObject().scene());
  } else if (scene) {
    scene->_roots.push_back(_gameObject);
  }

  if (worldPositionStays) {
    vec3 parentScale = parent ? parent->LossyScale() : vec3(1);
    // Divides by the size of the parent scale and then restores its sign: world 6 under parent -2
    // gives -3. The floor avoids dividing by zero.
    _localScale = worldScale / glm::max(glm::abs(parentScale), vec3(1e-12f)) * glm::sign(parentScale);
    _localRotation = parent ? glm::normalize(glm::inverse(parent->Rotation()) * worldRot) : worldRot;
    _localPosition = parent ? vec3(parent->WorldToLocalMatrix() * vec4(worldPos, 1.0f)) : worldPos;
  }
  // Needed even when local values stay the same, since the new parent changes the world matrix.
  MarkWorldDirty();
  Engine::Get().objects.RefreshActivation(*_gameObject);
}

}  // namespace vindra
