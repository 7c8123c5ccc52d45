// The JSON form of an analytics event.
#include "platform/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

namespace vindra {

// Converts events to JSON and back. Parameters become members of one object in their order, so a
// repeated name keeps its first place and its last value. Reading checks the whole shape first and
// gives nothing at the first mismatch, never a partly filled event.
nlohmann::ordered_json ToJson(const AnalyticsEvent& event) {
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : event.parameters)
    std::visit([&](const auto& value) { parameters[p.name] = value; }, p.value);
  return {{"service", event.service}, {"event", event.name}, {"parameters", std::move(parameters)}, {"time", event.time}};
}

std::optional<AnalyticsEvent> EventFromJson(const nlohmann::ordered_json& json) {
  // Together with the four lookups below, the exact count refuses an object with additional
  // members.
  if (!json.is_object() || json.size() != 4) return std::nullopt;
  auto service = json.find("service"), name = json.find("event"), parameters = json.find("parameters"),
       time = json.find("time");
  if (service == json.end() || !service->is_string() || name == json.end() || !name->is_string() ||
      parameters == json.end() || !parameters->is_object() || time == json.end() || !time->is_number())
    return std::nullopt;
  AnalyticsEvent event{service->get<std::string>(), name->get<std::string>(), {}, time->get<double>()};
  for (const auto& [key, value] : parameters->items()) {
    // The JSON type picks the variant alternative: 3 becomes an int64_t, 3.0 a double. Integers
    // above INT64_MAX, booleans, null and nested values are refused.
    if (value.is_string())
      event.parameters.push_back({key, value.get<std::string>()});
    else if (value.is_number_integer() && !(value.is_number_unsigned() && value.get<uint64_t>() > INT64_MAX))
      event.parameters.push_back({key, value.get<int64_t>()});
    else if (value.is_number_float())
      event.parameters.push_back({key, value.get<double>()});
    else
      return std::nullopt;
  }
  return event;
}

}  // namespace vindra
