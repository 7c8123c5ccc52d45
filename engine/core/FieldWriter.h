// How a component lists its data-model fields for the dump, without a reflection framework:
// `void DescribeFields(FieldWriter& w) const override { w("isChange", isChange); ... }`.
#pragma once

#include <cstdint>
#include <functional>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "engine/core/Object.h"
#include "engine/math/Math.h"

namespace vindra {

class GameObject;
class Component;

class FieldWriter {
 public:
  // Arrays longer than this are written as their length and their first items.
  static constexpr size_t kArrayItems = 16;
  using PathOf = std::function<std::string(const GameObject*)>;

  FieldWriter(nlohmann::ordered_json& out, PathOf pathOf);

  void operator()(std::string_view name, bool value);
  void operator()(std::string_view name, int value);
  void operator()(std::string_view name, int64_t value);
  void operator()(std::string_view name, uint32_t value);
  void operator()(std::string_view name, float value);
  void operator()(std::string_view name, double value);
  void operator()(std::string_view name, const char* value);
  void operator()(std::string_view name, const std::string& value);
  void operator()(std::string_view name, const vec2& value);
  void operator()(std::string_view name, const vec3& value);
  void operator()(std::string_view name, const vec4& value);
  void operator()(std::string_view name, const quat& value);
  // References are written as the object's path, or null.
  void operator()(std::string_view name, const GameObject* object);
  void operator()(std::string_view name, const Component* component);
  template <class T>
  void operator()(std::string_view name, const Ref<T>& ref) {
    (*this)(name, ref.Get());
  }
  // Pointers to any GameObject or component class.
  template <class T>
  void operator()(std::string_view name, T* object) {
    if constexpr (std::is_base_of_v<GameObject, std::remove_const_t<T>>)
      (*this)(name, static_cast<const GameObject*>(object));
    else
      (*this)(name, static_cast<const Component*>(object));
  }
  template <class T>
  void operator()(std::string_view name, const std::vector<T>& values) {
    BeginArray(name, values.size());
    for (size_t i = 0; i < values.size() && i < kArrayItems; ++i) Item(values[i]);
    EndArray();
  }
  void operator()(std::string_view name, const std::vector<bool>& values);

 private:
  // Items go straight into the array inside the output; EndArray folds a long one into
  // {"length": N, "first": [...]}.
  void BeginArray(std::string_view name, size_t length);
  void EndArray();
  template <class T>
  void Item(const T& value) {
    FieldWriter itemWriter(*_array, _pathOf, true);
    itemWriter({}, value);
  }
  FieldWriter(nlohmann::ordered_json& out, PathOf pathOf, bool appending);
  void Put(std::string_view name, nlohmann::ordered_json value);

  nlohmann::ordered_json* _out;
  nlohmann::ordered_json* _array = nullptr;
  size_t _arrayLength = 0;
  PathOf _pathOf;
  bool _appending = false;
};

}  // namespace vindra
