// Creating, flushing, uploading and dumping the analytics services.
#include "platform/AnalyticsSystem.h"

#include <nlohmann/json.hpp>

#include "engine/core/Log.h"
#include "platform/HttpClient.h"

namespace vindra {

// Owns both services and serves their hooks: an accepted event is copied to _records for the dump,
// and a stored batch goes to the collector as one JSON array. LateFrame flushes both, so events
// need not wait for a full batch.
AnalyticsSystem::AnalyticsSystem(const AnalyticsSettings& settings, const std::filesystem::path& dataDir)
    : _collectorUrl(settings.collectorUrl),
      _standard(std::make_unique<StandardEventService>(dataDir / settings.databaseFile, settings.batchSize, MakeHooks())),
      _custom(std::make_unique<CustomEventService>(dataDir / settings.customEventsFile, settings.batchSize, MakeHooks())) {}

AnalyticsSystem::~AnalyticsSystem() {
  // Destroying a service flushes it, and that flush may call Upload through the hook, so it is
  // done while this object is still whole.
  _standard.reset();
  _custom.reset();
}

AnalyticsSystem& AnalyticsSystem::Get() {
  Engine& engine = Engine::Get();
  if (auto* system = engine.GetSystem<AnalyticsSystem>()) return *system;
  return engine.AddSystem<AnalyticsSystem>(AppSettings::Current().analytics, engine.application.dataDir);
}

AnalyticsService::Hooks AnalyticsSystem::MakeHooks() {
  // The hooks hold a plain `this`, so the services must not outlive the system.
  return {[this](const AnalyticsEvent& event) { _records.push_back(event); },
          [this](const std::vector<AnalyticsEvent>& batch) { Upload(batch); }};
}

void AnalyticsSystem::LateFrame() {
  _standard->Flush();
  _custom->Flush();
}

void AnalyticsSystem::Upload(const std::vector<AnalyticsEvent>& batch) {
  if (_collectorUrl.empty()) return;
  HttpRequest request;
  request.url = _collectorUrl;
  request.contentType = "application/json";
  nlohmann::ordered_json body = nlohmann::ordered_json::array();
  for (const AnalyticsEvent& event : batch) body.push_back(ToJson(event));
  request.body = body.dump();
  // The callback captures nothing, so the response does not depend on this system still existing.
  // A failure only logs a warning.
  HttpFetchAsync(std::move(request), [](HttpResponse response) {
    if (!response.Succeeded()) Debug::LogWarning("Analytics upload failed: " + response.FailureText());
  });
}

void AnalyticsSystem::DescribeDump(nlohmann::ordered_json& dump) const {
  auto& analytics = dump["analytics"];
  for (const AnalyticsEvent& event : _records) analytics.push_back(ToJson(event));
}

}  // namespace vindra
