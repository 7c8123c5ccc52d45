// The analytics services as part of the running engine: created on first use in the data
// directory, flushed at the end of every frame, uploaded to the collector when one is set, and
// listed in the dump's "analytics".
#pragma once

#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <vector>

#include "engine/core/Engine.h"
#include "platform/AnalyticsServices.h"
#include "platform/AppSettings.h"

namespace vindra {

class AnalyticsSystem : public EngineSystem {
 public:
  AnalyticsSystem(const AnalyticsSettings& settings, const std::filesystem::path& dataDir);
  ~AnalyticsSystem() override;

  // The running engine's services.
  static AnalyticsSystem& Get();
  StandardEventService& Standard() { return *_standard; }
  CustomEventService& Custom() { return *_custom; }
  const std::vector<AnalyticsEvent>& Records() const { return _records; }

  void LateFrame() override;
  void DescribeDump(nlohmann::ordered_json& dump) const override;

 private:
  AnalyticsService::Hooks MakeHooks();
  void Upload(const std::vector<AnalyticsEvent>& batch);

  std::string _collectorUrl;
  std::vector<AnalyticsEvent> _records;
  // Last, so that their final flush still finds the members above.
  std::unique_ptr<StandardEventService> _standard;
  std::unique_ptr<CustomEventService> _custom;
};

}  // namespace vindra
