// One analytics event as the services keep it: service, name, ordered parameters and app time.
#pragma once

#include <cstdint>
#include <nlohmann/json_fwd.hpp>
#include <optional>
#include <string>
#include <variant>
#include <vector>

namespace vindra {

using AnalyticsValue = std::variant<std::string, int64_t, double>;

struct AnalyticsParameter {
  std::string name;
  AnalyticsValue value;
};

struct AnalyticsEvent {
  std::string service;
  std::string name;
  std::vector<AnalyticsParameter> parameters;
  double time = 0;  // scaled app seconds when it was sent
};

// {"service", "event", "parameters": {name: value, ...}, "time"}, as the dump and the files show it.
nlohmann::ordered_json ToJson(const AnalyticsEvent& event);
// The event that ToJson gave; nothing for any other value.
std::optional<AnalyticsEvent> EventFromJson(const nlohmann::ordered_json& json);

}  // namespace vindra
