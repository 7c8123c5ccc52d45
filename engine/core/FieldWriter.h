// A component's data-model fields, listed once for both of their uses: the dump writes them, and
// copies of the component (ObjectCopy) take them over. No reflection framework:
//
//   void DescribeFields(FieldWriter& w) const override {
//     w("speedForce", speedForce);                    // configuration: dumped and copied
//     w.Property("mass", _mass, &Rigidbody::SetMass);  // the same, copied through its setter
//     w.State("_dropped", _dropped);                   // run-time state: dumped; a copy starts afresh
//     w.Show("clip", ClipName());                      // a value worked out for the dump only
//   }
//
// Fields may be numbers, booleans, enums, strings, vectors, quaternions and bounds, references to objects
// and components (written as paths; a copy's references into the copied hierarchy point at the
// copy's own objects), shared resources (meshes, materials, clips: written by name; those without a
// name and callables as whether they are set), small structs that a `FieldValue(const T&)` found
// by argument lookup turns into one of these (copies assign the struct whole) and vectors of these.
#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <typeindex>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace vindra {

class GameObject;
class Component;
class FieldCopy;

class FieldWriter {
 public:
  // Arrays longer than this are written as their length and their first items.
  static constexpr size_t kArrayItems = 16;
  using PathOf = std::function<std::string(const GameObject*)>;

  // Writes fields into `out` (made an object).
  FieldWriter(nlohmann::ordered_json& out, PathOf pathOf);
  // Reads or fills fields for a copy (see FieldCopy).
  explicit FieldWriter(FieldCopy& copy) : _copy(&copy) {}

  // A field of the data model: dumped, and taken over by copies.
  template <class T>
  void operator()(std::string_view name, const T& field) {
    Visit(name, field, true);
  }
  // A temporary is a value, not a field: Show it.
  template <class T>
  void operator()(std::string_view name, const T&& value) = delete;

  // A configuration field behind a setter: dumped, and copies take it over through the setter, so
  // that whatever the setter keeps in step stays so.
  template <class C, class T, class Arg>
  void Property(std::string_view name, const T& field, void (C::*setter)(Arg));

  // Run-time state: dumped; a copy starts from its own initial value.
  template <class T>
  void State(std::string_view name, const T& field) {
    Visit(name, field, false);
  }
  template <class T>
  void State(std::string_view name, const T&& value) = delete;

  // A value worked out for the dump (a name, a count, a reading through a getter); never copied.
  template <class T>
  void Show(std::string_view name, const T& value) {
    if (_out) Write(name, value);
  }

 private:
  template <class T>
  void Visit(std::string_view name, const T& field, bool copied);
  template <class T>
  void Write(std::string_view name, const T& value);
  template <class T>
  void WriteReference(std::string_view name, const T* target);

  void PutBool(std::string_view name, bool value);
  void PutInt(std::string_view name, int64_t value);
  void PutUnsigned(std::string_view name, uint64_t value);
  void PutFloat(std::string_view name, double value);
  void PutString(std::string_view name, std::string_view value);
  void PutFloats(std::string_view name, const float* values, int count);
  void PutBounds(std::string_view name, const Bounds& bounds);  // as {center, size}, as mesh bounds are
  // A reference to something already destroyed is written as null, never followed.
  void PutObject(std::string_view name, const GameObject* object);
  void PutComponent(std::string_view name, const Component* component);

  // Items go straight into the array inside the output; EndArray folds a long one into
  // {"length": N, "first": [...]}.
  void BeginArray(std::string_view name, size_t length);
  void EndArray();
  FieldWriter(nlohmann::ordered_json& out, PathOf pathOf, bool appending);

  nlohmann::ordered_json* _out = nullptr;
  nlohmann::ordered_json* _array = nullptr;
  size_t _arrayLength = 0;
  PathOf _pathOf;
  bool _appending = false;
  FieldCopy* _copy = nullptr;
};

// Carries the copied fields of one component onto another of the same type: the target's
// DescribeFields notes where each field goes, then the source's assigns its values there.
// References to objects and components of the copied hierarchy are mapped onto the copy's.
class FieldCopy {
 public:
  using Remap = std::function<Object*(Object*)>;

  FieldCopy(Component& target, Remap remap) : _target(&target), _remap(std::move(remap)) {}
  // Copies every copied field of `from` onto the target, which has the same type.
  void Run(const Component& from);

  // What FieldWriter hands on: on the target the field's place (or its setter) is noted, on the
  // source its value is assigned there.
  template <class T>
  void Field(std::string_view name, const T& field);
  template <class C, class T, class Arg>
  void Property(std::string_view name, const T& field, void (C::*setter)(Arg));

 private:
  struct Slot {
    std::string name;
    std::type_index type;
    std::function<void(const void*)> assign;  // from a value of `type`
  };
  template <class T>
  void CopyValue(T& to, const T& from) const;
  // The slot for `name`, searched from where the last one was found; the two lists are one list.
  Slot& Find(std::string_view name, std::type_index type);

  Component* _target;
  Remap _remap;
  std::vector<Slot> _slots;
  size_t _next = 0;
  bool _collecting = true;
};

namespace field_detail {
template <class T>
struct IsVector : std::false_type {};
template <class T, class A>
struct IsVector<std::vector<T, A>> : std::true_type {};
template <class T>
struct IsRef : std::false_type {};
template <class T>
struct IsRef<Ref<T>> : std::true_type {};
template <class T>
struct IsShared : std::false_type {};
template <class T>
struct IsShared<std::shared_ptr<T>> : std::true_type {};
template <class T>
struct IsFunction : std::false_type {};
template <class S>
struct IsFunction<std::function<S>> : std::true_type {};
template <class>
inline constexpr bool kUnsupported = false;
}  // namespace field_detail

template <class T>
void FieldWriter::Visit(std::string_view name, const T& field, bool copied) {
  if (_out)
    Write(name, field);
  else if (copied && _copy)
    _copy->Field(name, field);
}

template <class C, class T, class Arg>
void FieldWriter::Property(std::string_view name, const T& field, void (C::*setter)(Arg)) {
  if (_out)
    Write(name, field);
  else if (_copy)
    _copy->Property(name, field, setter);
}

template <class T>
void FieldWriter::Write(std::string_view name, const T& value) {
  using namespace field_detail;
  if constexpr (std::is_same_v<T, bool>) {
    PutBool(name, value);
  } else if constexpr (std::is_enum_v<T>) {
    PutInt(name, static_cast<int64_t>(value));
  } else if constexpr (std::is_integral_v<T> && std::is_signed_v<T>) {
    PutInt(name, value);
  } else if constexpr (std::is_integral_v<T>) {
    PutUnsigned(name, value);
  } else if constexpr (std::is_floating_point_v<T>) {
    PutFloat(name, value);
  } else if constexpr (std::is_convertible_v<const T&, std::string_view>) {
    PutString(name, std::string_view(value));
  } else if constexpr (std::is_same_v<T, vec2> || std::is_same_v<T, vec3> || std::is_same_v<T, vec4>) {
    PutFloats(name, &value.x, T::length());
  } else if constexpr (std::is_same_v<T, Bounds>) {
    PutBounds(name, value);
  } else if constexpr (std::is_same_v<T, quat>) {
    const float xyzw[4] = {value.x, value.y, value.z, value.w};
    PutFloats(name, xyzw, 4);
  } else if constexpr (IsRef<T>::value) {
    WriteReference(name, value.Get());
  } else if constexpr (std::is_pointer_v<T>) {
    WriteReference(name, value);
  } else if constexpr (IsShared<T>::value && requires { value->name; }) {
    PutString(name, value ? std::string_view(value->name) : std::string_view());
  } else if constexpr (IsShared<T>::value || IsFunction<T>::value) {
    PutBool(name, value != nullptr);
  } else if constexpr (requires { FieldValue(value); }) {
    Write(name, FieldValue(value));  // a small struct that shows itself as a value written above
  } else if constexpr (IsVector<T>::value) {
    BeginArray(name, value.size());
    FieldWriter items(*_array, _pathOf, true);
    for (size_t i = 0; i < value.size() && i < kArrayItems; ++i)
      items.Write({}, static_cast<const typename T::value_type&>(value[i]));
    EndArray();
  } else {
    static_assert(kUnsupported<T>, "FieldWriter cannot write this type: Show a value it can write");
  }
}

template <class T>
void FieldWriter::WriteReference(std::string_view name, const T* target) {
  using Plain = std::remove_cv_t<T>;
  if constexpr (std::is_base_of_v<GameObject, Plain>)
    PutObject(name, target);
  else if constexpr (std::is_base_of_v<Component, Plain>)
    PutComponent(name, target);
  else
    static_assert(field_detail::kUnsupported<T>, "only objects and components are written as references");
}

template <class T>
void FieldCopy::Field(std::string_view name, const T& field) {
  if (!_collecting) return Find(name, typeid(T)).assign(&field);
  // The target is a live component of ours, seen through its const DescribeFields.
  T& target = const_cast<T&>(field);
  _slots.push_back({std::string(name), typeid(T), [this, &target](const void* from) {
                      CopyValue(target, *static_cast<const T*>(from));
                    }});
}

template <class C, class T, class Arg>
void FieldCopy::Property(std::string_view name, const T& field, void (C::*setter)(Arg)) {
  using Value = std::remove_cv_t<std::remove_reference_t<Arg>>;
  static_assert(std::is_same_v<Value, T>, "a property's setter takes the field's type");
  if (!_collecting) return Find(name, typeid(T)).assign(&field);
  C* target = dynamic_cast<C*>(_target);
  _slots.push_back({std::string(name), typeid(T), [this, target, setter](const void* from) {
                      Value value{};
                      CopyValue(value, *static_cast<const Value*>(from));
                      (target->*setter)(std::move(value));
                    }});
}

template <class T>
void FieldCopy::CopyValue(T& to, const T& from) const {
  using namespace field_detail;
  if constexpr (IsRef<T>::value) {
    using Target = std::remove_cv_t<std::remove_pointer_t<decltype(from.Get())>>;
    to = dynamic_cast<Target*>(_remap(const_cast<Target*>(from.Get())));
  } else if constexpr (std::is_pointer_v<T> && std::is_base_of_v<Object, std::remove_cv_t<std::remove_pointer_t<T>>>) {
    using Pointee = std::remove_cv_t<std::remove_pointer_t<T>>;
    to = dynamic_cast<T>(_remap(const_cast<Pointee*>(from)));
  } else if constexpr (IsVector<T>::value && !std::is_same_v<T, std::vector<bool>>) {
    to.resize(from.size());
    for (size_t i = 0; i < from.size(); ++i) CopyValue(to[i], from[i]);
  } else {
    to = from;
  }
}

}  // namespace vindra
