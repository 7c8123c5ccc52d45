// Plain records of the player's document, addressable by member name: each record lists its
// members once (VisitFields), and lookup, assignment and the JSON mapping follow from that list.
#pragma once

#include <cstdint>
#include <limits>
#include <memory>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <variant>

namespace vindra {

class DataRecord;

// A member's value: a flag, a number, a text or a nested record (shared: readers get the live one).
using DataValue = std::variant<bool, int, double, std::string, std::shared_ptr<DataRecord>>;

class DataRecord {
 public:
  virtual ~DataRecord() = default;
  // The member's value; none when the record has no member of that name.
  virtual std::optional<DataValue> Get(std::string_view member) const = 0;
  // False, and nothing changed, when there is no such member or the value's type does not fit it.
  virtual bool Set(std::string_view member, const DataValue& value) = 0;
  // Members in their listed order.
  virtual nlohmann::ordered_json ToJson() const = 0;
  // Fills a newly made record by member name. A member that is missing or of another JSON type
  // stays as a new record has it: false, 0, empty, or a new nested record.
  virtual void FromJson(const nlohmann::json& object) = 0;
};

// The record inside `value`, when it holds one of type R.
template <class R>
std::shared_ptr<R> DataAs(const DataValue& value) {
  const auto* record = std::get_if<std::shared_ptr<DataRecord>>(&value);
  return record ? std::dynamic_pointer_cast<R>(*record) : nullptr;
}

namespace record_member {

template <class M>
struct IsRecordPointer : std::false_type {};
template <class R>
struct IsRecordPointer<std::shared_ptr<R>> : std::is_base_of<DataRecord, R> {};

template <class M>
DataValue ToValue(const M& member) {
  if constexpr (IsRecordPointer<M>::value)
    return std::shared_ptr<DataRecord>(member);
  else
    return member;
}

template <class M>
bool AssignValue(M& member, const DataValue& value) {
  if constexpr (IsRecordPointer<M>::value) {
    auto record = DataAs<typename M::element_type>(value);
    if (!record) return false;  // also an empty record: members that are records are never empty
    member = std::move(record);
    return true;
  } else {
    const M* typed = std::get_if<M>(&value);
    if (typed) member = *typed;
    return typed != nullptr;
  }
}

template <class M>
nlohmann::ordered_json ToJsonValue(const M& member) {
  if constexpr (IsRecordPointer<M>::value)
    return member ? member->ToJson() : nlohmann::ordered_json();
  else
    return member;
}

// Each reads a member from JSON of its own type and leaves it alone otherwise.
// A 32-bit integer only from a JSON integer in range; 1.0 or 3000000000 is not one.
inline void ReadJson(int& member, const nlohmann::json& j) {
  if (j.is_number_unsigned()) {
    if (j.get<uint64_t>() <= static_cast<uint64_t>(std::numeric_limits<int>::max())) member = j.get<int>();
  } else if (j.is_number_integer()) {
    int64_t v = j.get<int64_t>();
    if (v >= std::numeric_limits<int>::min() && v <= std::numeric_limits<int>::max()) member = static_cast<int>(v);
  }
}
inline void ReadJson(double& member, const nlohmann::json& j) {
  if (j.is_number()) member = j.get<double>();
}
inline void ReadJson(bool& member, const nlohmann::json& j) {
  if (j.is_boolean()) member = j.get<bool>();
}
inline void ReadJson(std::string& member, const nlohmann::json& j) {
  if (j.is_string()) member = j.get<std::string>();
}
// A nested record is made new, and filled when the JSON is an object.
template <class R>
void ReadJson(std::shared_ptr<R>& member, const nlohmann::json& j) {
  member = std::make_shared<R>();
  if (j.is_object()) member->FromJson(j);
}

}  // namespace record_member

// Base of the concrete records: `Self` provides
//   template <class S, class V> static void VisitFields(S& self, V&& visit)
// calling visit("name", self.member) for each member, in document order.
template <class Self>
class Record : public DataRecord {
 public:
  std::optional<DataValue> Get(std::string_view member) const override {
    std::optional<DataValue> found;
    Self::VisitFields(Me(), [&](std::string_view name, const auto& field) {
      if (!found && name == member) found = record_member::ToValue(field);
    });
    return found;
  }

  bool Set(std::string_view member, const DataValue& value) override {
    bool assigned = false;
    Self::VisitFields(Me(), [&](std::string_view name, auto& field) {
      if (!assigned && name == member) assigned = record_member::AssignValue(field, value);
    });
    return assigned;
  }

  nlohmann::ordered_json ToJson() const override {
    nlohmann::ordered_json out = nlohmann::ordered_json::object();
    Self::VisitFields(Me(), [&](std::string_view name, const auto& field) {
      out[std::string(name)] = record_member::ToJsonValue(field);
    });
    return out;
  }

  void FromJson(const nlohmann::json& object) override {
    static const nlohmann::json missing;
    Self::VisitFields(Me(), [&](std::string_view name, auto& field) {
      auto it = object.find(name);
      record_member::ReadJson(field, it != object.end() ? *it : missing);
    });
  }

 private:
  Self& Me() { return static_cast<Self&>(*this); }
  const Self& Me() const { return static_cast<const Self&>(*this); }
};

}  // namespace vindra
