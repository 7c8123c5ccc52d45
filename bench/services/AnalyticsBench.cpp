// Storing analytics: 10,000 events in batches of 100, through the standard-event service alone
// and through the fan-out to both services.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/AnalyticsSystem.h"
#include "services/AnalyticsMgr.h"

namespace vindra {
namespace {

// Times storing events by two routes: directly through the standard service, and through the
// AnalyticsMgr component. BenchEngine gives each benchmark an engine over its own empty directory,
// and has to exist before AnalyticsSystem::Get() is used. An iteration logs 10,000 events and ends
// with Flush or LateFrame, so that closing work is part of the time.
constexpr int kEvents = 10000;

// An engine over a fresh data directory, removed afterwards.
class BenchEngine {
 public:
  // The process id in the directory name keeps two runs at the same time apart.
  explicit BenchEngine(const char* name)
      : _dir(std::filesystem::temp_directory_path() / (std::string(name) + "-" + std::to_string(::getpid()))) {
    // Clears what an earlier process with the same id may have left behind.
    std::filesystem::remove_all(_dir);
    EngineConfig config;
    config.echoLog = false;
    config.dataDir = _dir.string();
    _engine = std::make_unique<Engine>(config);
  }
  ~BenchEngine() {
    // The engine goes first, so it is not still using the directory when that is deleted.
    _engine.reset();
    std::filesystem::remove_all(_dir);
  }

 private:
  std::filesystem::path _dir;
  std::unique_ptr<Engine> _engine;
};

void BM_StandardServiceStores10000Events(benchmark::State& state) {
  BenchEngine engine("vindra-bench-standard");
  StandardEventService& service = AnalyticsSystem::Get().Standard();  // batches of 100 by default
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) service.LogEvent(PredefinedEvent::LevelStart, {std::string("Game_63")});
    service.Flush();
  }
  // Nothing in the loop empties the database, so this total spans the iterations rather than one
  // of them.
  state.counters["stored"] = static_cast<double>(service.Database().CountEvents());
}
BENCHMARK(BM_StandardServiceStores10000Events)->Unit(benchmark::kMillisecond);

void BM_FanOutOf10000EventsToBothServices(benchmark::State& state) {
  BenchEngine engine("vindra-bench-fanout");
  auto* analytics = GameObject::Create("Shell")->AddComponent<AnalyticsMgr>();
  // Set ahead of Initilize, so initialisation already sees that both services are wanted.
  analytics->_currentType = AnalyticsMgr::AnalyticsType::All;
  analytics->Initilize();
  for (auto _ : state) {
    for (int i = 0; i < kEvents; ++i) analytics->Analytics_SendEvent_LevelTimePlay("Game_63", 1.5f);
    AnalyticsSystem::Get().LateFrame();
  }
}
BENCHMARK(BM_FanOutOf10000EventsToBothServices)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vindra
