// Writes component fields into the dump's JSON.
#include "engine/core/FieldWriter.h"

#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace vindra {

using Json = nlohmann::ordered_json;

FieldWriter::FieldWriter(Json& out, PathOf pathOf) : _out(&out), _pathOf(std::move(pathOf)) {
  if (!_out->is_object()) *_out = Json::object();
}

FieldWriter::FieldWriter(Json& out, PathOf pathOf, bool appending)
    : _out(&out), _pathOf(std::move(pathOf)), _appending(appending) {}

void FieldWriter::Put(std::string_view name, Json value) {
  if (_appending)
    _out->push_back(std::move(value));
  else
    (*_out)[std::string(name)] = std::move(value);
}

// Non-finite floats have no JSON form; they are written as strings so a check can still see them.
static Json FloatJson(double v) {
  if (std::isfinite(v)) return v;
  return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
}

void FieldWriter::operator()(std::string_view name, bool value) { Put(name, value); }
void FieldWriter::operator()(std::string_view name, int value) { Put(name, value); }
void FieldWriter::operator()(std::string_view name, int64_t value) { Put(name, value); }
void FieldWriter::operator()(std::string_view name, uint32_t value) { Put(name, value); }
void FieldWriter::operator()(std::string_view name, float value) { Put(name, FloatJson(value)); }
void FieldWriter::operator()(std::string_view name, double value) { Put(name, FloatJson(value)); }
void FieldWriter::operator()(std::string_view name, const char* value) { Put(name, value ? value : ""); }
void FieldWriter::operator()(std::string_view name, const std::string& value) { Put(name, value); }
void FieldWriter::operator()(std::string_view name, const vec2& v) { Put(name, Json::array({FloatJson(v.x), FloatJson(v.y)})); }
void FieldWriter::operator()(std::string_view name, const vec3& v) {
  Put(name, Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z)}));
}
void FieldWriter::operator()(std::string_view name, const vec4& v) {
  Put(name, Json::array({FloatJson(v.x), FloatJson(v.y), FloatJson(v.z), FloatJson(v.w)}));
}
void FieldWriter::operator()(std::string_view name, const quat& q) {
  Put(name, Json::array({FloatJson(q.x), FloatJson(q.y), FloatJson(q.z), FloatJson(q.w)}));
}

// A reference to something already destroyed is written as null, never followed.
void FieldWriter::operator()(std::string_view name, const GameObject* object) {
  bool live = object && Engine::Get().objects.IsLive(object);
  Put(name, live ? Json(_pathOf(object)) : Json(nullptr));
}

void FieldWriter::operator()(std::string_view name, const Component* component) {
  bool live = component && Engine::Get().objects.IsLive(component);
  Put(name, live ? Json(_pathOf(&component->gameObject())) : Json(nullptr));
}

void FieldWriter::operator()(std::string_view name, const std::vector<bool>& values) {
  BeginArray(name, values.size());
  for (size_t i = 0; i < values.size() && i < kArrayItems; ++i) _array->push_back(static_cast<bool>(values[i]));
  EndArray();
}

void FieldWriter::BeginArray(std::string_view name, size_t length) {
  Put(name, Json::array());
  _array = _appending ? &_out->back() : &(*_out)[std::string(name)];
  _arrayLength = length;
}

void FieldWriter::EndArray() {
  if (_arrayLength > kArrayItems) {
    Json first = std::move(*_array);
    *_array = Json::object();
    (*_array)["length"] = _arrayLength;
    (*_array)["first"] = std::move(first);
  }
  _array = nullptr;
}

}  // namespace vindra
