// The JSON form of an analytics event.
#include "platform/AnalyticsEvent.h"

#include <nlohmann/json.hpp>

namespace vindra {

nlohmann::ordered_json ToJson(const AnalyticsEvent& event) {
  nlohmann::ordered_json parameters = nlohmann::ordered_json::object();
  for (const AnalyticsParameter& p : event.parameters)
    std::visit([&](const auto& value) { parameters[p.name] = value; }, p.value);
  return {{"service", event.service}, {"event", event.name}, {"parameters", std::move(parameters)}, {"time", event.time}};
}

}  // namespace vindra
