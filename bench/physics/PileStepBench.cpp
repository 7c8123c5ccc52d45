// One 3D physics step of 500 boxes falling into a pile and of the settled, sleeping pile, and
// the wrapper's step against Bullet's bare step of the same world.
#include <benchmark/benchmark.h>

#include <algorithm>
#include <chrono>
#include <memory>
#include <vector>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/physics/PhysicsWorld.h"
#include "engine/physics/PrimitiveColliders.h"
#include "engine/physics/Rigidbody.h"

namespace vindra {
namespace {

constexpr float kStep = 1.0f / 60;
constexpr int kBoxes = 500;
// Steps before the pile is measured: falling boxes meet the ground and each other from here on.
constexpr int kFirstContacts = 20;
constexpr int kAwakeWindow = 120;

// An engine with 500 slightly turned boxes in ten by ten columns above a floor.
struct Pile {
  std::unique_ptr<Engine> engine;
  PhysicsWorld* world = nullptr;
  std::vector<Rigidbody*> bodies;

  Pile() {
    EngineConfig config;
    config.echoLog = false;
    engine = std::make_unique<Engine>(config);
    world = &engine->AddSystem<PhysicsWorld>();
    GameObject* ground = GameObject::Create("Ground");
    ground->transform().SetPosition({0, -0.5f, 0});
    ground->AddComponent<BoxCollider>()->SetSize({60, 1, 60});
    for (int i = 0; i < kBoxes; ++i) {
      GameObject* box = GameObject::Create("Box");
      int x = i % 10, z = (i / 10) % 10, y = i / 100;
      box->transform().SetPosition({x * 1.3f - 6 + 0.1f * y, 0.6f + y * 1.4f, z * 1.3f - 6});
      box->transform().SetEulerAngles({3.0f * (i % 7), 5.0f * (i % 11), 2.0f * (i % 5)});
      box->AddComponent<BoxCollider>();
      bodies.push_back(box->AddComponent<Rigidbody>());
    }
  }
  void Steps(int n) {
    for (int i = 0; i < n; ++i) world->FixedStep(kStep);
  }
  bool AllAsleep() const {
    return std::ranges::all_of(bodies, [](const Rigidbody* b) { return b->IsSleeping(); });
  }
  void Settle() {
    for (int i = 0; i < 3000 && !AllAsleep(); i += 60) Steps(60);
  }
};

template <class F>
double Seconds(F&& f) {
  auto start = std::chrono::steady_clock::now();
  f();
  return std::chrono::duration<double>(std::chrono::steady_clock::now() - start).count();
}

double Median(std::vector<double> values) {
  std::ranges::sort(values);
  return values[values.size() / 2];
}

void BM_AwakePileStep(benchmark::State& state) {
  std::unique_ptr<Pile> pile;
  int step = kAwakeWindow;
  for (auto _ : state) {
    if (step == kAwakeWindow) {
      state.PauseTiming();
      pile.reset();
      pile = std::make_unique<Pile>();
      pile->Steps(kFirstContacts);
      step = 0;
      state.ResumeTiming();
    }
    state.SetIterationTime(Seconds([&] { pile->world->FixedStep(kStep); }));
    ++step;
  }
}
BENCHMARK(BM_AwakePileStep)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(600);

void BM_SleepingPileStep(benchmark::State& state) {
  Pile pile;
  pile.Settle();
  state.counters["asleep"] = pile.AllAsleep();
  for (auto _ : state) state.SetIterationTime(Seconds([&] { pile.world->FixedStep(kStep); }));
}
BENCHMARK(BM_SleepingPileStep)->UseManualTime()->Unit(benchmark::kMicrosecond);

// Each run alternates wrapper and bare steps on one world and compares their medians; the
// counter is the median of the runs' ratios.
void WrapperAgainstBare(benchmark::State& state, bool sleeping) {
  std::vector<double> ratios;
  for (auto _ : state) {
    state.PauseTiming();
    Pile pile;
    if (sleeping)
      pile.Settle();
    else
      pile.Steps(kFirstContacts);
    state.ResumeTiming();
    std::vector<double> wrapper, bare;
    for (int i = 0; i < kAwakeWindow / 2; ++i) {
      wrapper.push_back(Seconds([&] { pile.world->FixedStep(kStep); }));
      bare.push_back(Seconds([&] { pile.world->StepSimulationOnly(kStep); }));
    }
    ratios.push_back(Median(wrapper) / Median(bare));
    state.SetIterationTime(Median(wrapper));
  }
  state.counters["medianRatio"] = Median(ratios);
}

void BM_WrapperOverBareAwake(benchmark::State& state) { WrapperAgainstBare(state, false); }
void BM_WrapperOverBareSleeping(benchmark::State& state) { WrapperAgainstBare(state, true); }
BENCHMARK(BM_WrapperOverBareAwake)->UseManualTime()->Unit(benchmark::kMillisecond)->Iterations(9);
BENCHMARK(BM_WrapperOverBareSleeping)->UseManualTime()->Unit(benchmark::kMicrosecond)->Iterations(9);

}  // namespace
}  // namespace vindra
