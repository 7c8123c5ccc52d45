// Writes component fields into the dump's JSON, and carries them onto copies.
#include "engine/core/FieldWriter.h"

#include <cassert>
#include <nlohmann/json.hpp>

#include "engine/core/Component.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"

namespace vindra {

using Json = nlohmann::ordered_json;

namespace {

// Non-finite floats have no JSON form; they are written as strings so a check can still see them.
Json FloatJson(double v) {
  if (std::isfinite(v)) return v;
  return std::isnan(v) ? "nan" : (v > 0 ? "inf" : "-inf");
}

// When appending, `out` is an array and the name is ignored. Otherwise a name used twice in one
// object keeps its first position but holds the later value.
void Put(Json& out, bool appending, std::string_view name, Json value) {
  if (appending)
    out.push_back(std::move(value));
  else
    out[std::string(name)] = std::move(value);
}

}  // namespace

FieldWriter::FieldWriter(Json& out, PathOf pathOf) : _out(&out), _pathOf(std::move(pathOf)) {
  // An existing object keeps its keys, so fields can be added to a partly filled one; anything
  // else is replaced.
  if (!_out->is_object()) *_out = Json::object();
}

// Used for the items of a vector: `out` must already be an array, as BeginArray makes it, and is
// not reset here.
FieldWriter::FieldWriter(Json& out, PathOf pathOf, bool appending)
    : _out(&out), _pathOf(std::move(pathOf)), _appending(appending) {}

void FieldWriter::PutBool(std::string_view name, bool value) { Put(*_out, _appending, name, value); }
void FieldWriter::PutInt(std::string_view name, int64_t value) { Put(*_out, _appending, name, value); }
void FieldWriter::PutUnsigned(std::string_view name, uint64_t value) { Put(*_out, _appending, name, value); }
void FieldWriter::PutFloat(std::string_view name, double value) { Put(*_out, _appending, name, FloatJson(value)); }
void FieldWriter::PutString(std::string_view name, std::string_view value) {
  Put(*_out, _appending, name, std::string(value));
}

void FieldWriter::PutFloats(std::string_view name, const float* values, int count) {
  Json array = Json::array();
  for (int i = 0; i < count; ++i) array.push_back(FloatJson(values[i]));
  Put(*_out, _appending, name, std::move(array));
}

void FieldWriter::PutBounds(std::string_view name, const Bounds& bounds) {
  const vec3 size = bounds.size();
  // The outer braces become an object because each inner list is a pair starting with a string;
  // the lists of three become arrays.
  Put(*_out, _appending, name,
      {{"center", {FloatJson(bounds.center.x), FloatJson(bounds.center.y), FloatJson(bounds.center.z)}},
       {"size", {FloatJson(size.x), FloatJson(size.y), FloatJson(size.z)}}});
}

void FieldWriter::PutObject(std::string_view name, const GameObject* object) {
  // Liveness is asked by address first, because finding the path has to read the object.
  const bool live = object && Engine::Get().objects.IsLive(object);
  Put(*_out, _appending, name, live ? Json(_pathOf(object)) : Json(nullptr));
}

void FieldWriter::PutComponent(std::string_view name, const Component* component) {
  const bool live = component && Engine::Get().objects.IsLive(component);
  // The path is that of the owning object, so two components on one object are written alike.
  Put(*_out, _appending, name, live ? Json(_pathOf(&component->gameObject())) : Json(nullptr));
}

void FieldWriter::BeginArray(std::string_view name, size_t length) {
  Put(*_out, _appending, name, Json::array());
  // Points into `_out`, so this writer must put nothing else there until EndArray; the items go
  // through a separate appending writer.
  _array = _appending ? &_out->back() : &(*_out)[std::string(name)];
  _arrayLength = length;
}

void FieldWriter::EndArray() {
  // Write stops after kArrayItems items, so 20 values end as length 20 with the first 16, while
  // exactly 16 stay a plain array.
  if (_arrayLength > kArrayItems) {
    // Moved out first, since the object takes the array's place in the output.
    Json first = std::move(*_array);
    *_array = Json::object();
    (*_array)["length"] = _arrayLength;
    (*_array)["first"] = std::move(first);
  }
  _array = nullptr;
}

void FieldCopy::Run(const Component& from) {
  // Two passes over DescribeFields: the target's fills `_slots`, then the source's looks each
  // field up and assigns it. Neither writer has an output, so State and Show fields do nothing
  // here.
  _slots.clear();
  _collecting = true;
  FieldWriter collect(*this);
  _target->DescribeFields(collect);
  _collecting = false;
  _next = 0;
  FieldWriter assign(*this);
  from.DescribeFields(assign);
}

FieldCopy::Slot& FieldCopy::Find(std::string_view name, std::type_index type) {
  for (size_t n = 0; n < _slots.size(); ++n) {
    // The search wraps around from the slot after the last match, so lists in the same order match
    // at the first try, and a repeated name and type reaches its slots in turn. With no slots the
    // loop is skipped and the modulo never divides by zero.
    Slot& slot = _slots[(_next + n) % _slots.size()];
    // The type must match as well, because `assign` casts the untyped pointer back to it.
    if (slot.name == name && slot.type == type) {
      _next = (_next + n + 1) % _slots.size();
      return slot;
    }
  }
  assert(false && "a component lists different fields for two objects of its type; list them unconditionally");
  // With assertions compiled out, an unmatched field lands in this slot, whose assign does
  // nothing.
  static Slot ignored{"", typeid(void), [](const void*) {}};
  return ignored;
}

}  // namespace vindra
