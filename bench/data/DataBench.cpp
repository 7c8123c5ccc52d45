// The player document: encoding and decoding it, and one flag update with its atomic save on a
// tmpfs data directory.
#include <benchmark/benchmark.h>

#include <filesystem>

#include "data/DataAPIController.h"
#include "data/DataBaseModel.h"
#include "data/DataPath.h"
#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "platform/AppSettings.h"

namespace vindra {
namespace {

// Times the player document in memory and then through a save to disk. The encoding and decoding
// runs prepare a default document before the timed loop, so its making is not measured. The saving
// run sets up an engine of its own and flips one setting per iteration.
PlayerData DefaultDocument() {
  PlayerData data;
  data.info = PlayerInfo::CreateDefault();
  data.appinfor = AppInfor::CreateDefault(AdNetworkSettings{});
  return data;
}

void BM_EncodePlayerDocument(benchmark::State& state) {
  PlayerData data = DefaultDocument();
  for (auto _ : state) benchmark::DoNotOptimize(EncodePlayerData(data));
}
BENCHMARK(BM_EncodePlayerDocument)->Unit(benchmark::kMicrosecond);

void BM_DecodePlayerDocument(benchmark::State& state) {
  std::string text = EncodePlayerData(DefaultDocument());
  for (auto _ : state) benchmark::DoNotOptimize(DecodePlayerData(text));
}
BENCHMARK(BM_DecodePlayerDocument)->Unit(benchmark::kMicrosecond);

void BM_UpdateVibrateWithAtomicSave(benchmark::State& state) {
  // The process id keeps benchmarks running side by side out of each other's directory.
  std::filesystem::path dir = "/dev/shm/vindra-bench-data-" + std::to_string(::getpid());
  std::filesystem::remove_all(dir);
  {
    EngineConfig config;
    config.echoLog = false;
    config.dataDir = dir.string();
    Engine engine(config);
    GameObject* shell = GameObject::Create("Shell");
    auto* model = shell->AddComponent<DataBaseModel>();
    model->CreateData({});
    bool vibrate = false;
    for (auto _ : state) {
      model->UpdateData(DataPath::INFOVibration, vibrate);
      vibrate = !vibrate;  // a changed document, so every save writes
    }
    // Shown so that it can be held against the iterations: far fewer writes would mean that some
    // updates were timed without a save.
    state.counters["writes"] = engine.prefs.Stats().writes;
  }
  // The inner scope has already destroyed the engine, so it no longer uses the directory.
  std::filesystem::remove_all(dir);
}
BENCHMARK(BM_UpdateVibrateWithAtomicSave)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vindra
