// The frame loop.
#include "engine/core/Engine.h"

#include <cassert>

#include "engine/core/Component.h"
#include "engine/core/GameObject.h"

namespace vindra {

// Owns the single current Engine and drives everything from Step. Each frame updates the clocks,
// takes in finished jobs, input and scene loads, then runs starts, fixed steps, updates, delayed
// calls, routines, tweens and late updates, and destroys objects last. The free hooks at the end
// drop what routines, delayed calls, tweens and systems still hold on an object or component.
Engine* Engine::s_current = nullptr;

Engine::Engine(const EngineConfig& config) : jobs(config.deterministic), random(config.seed) {
  assert(!s_current && "only one Engine may exist at a time");
  s_current = this;
  screen.width = config.screenWidth;
  screen.height = config.screenHeight;
  screen.safeArea = {0, 0, static_cast<float>(config.screenWidth), static_cast<float>(config.screenHeight)};
  application.dataDir = config.dataDir;
  GlobalLog().SetEcho(config.echoLog);
  // The log keeps pointers into this engine's time, so the destructor has to clear them.
  GlobalLog().SetClock(&time.frameCount, &time.unscaledTime);
  if (!config.dataDir.empty()) prefs.Open(config.dataDir);
}

Engine::~Engine() {
  // Scenes go first, while the systems and Get() still work, because freeing components calls back
  // into them.
  scenes.UnloadAll();
  objects.EmptyGraveyard();
  tweens.KillAll();
  _systems.clear();
  GlobalLog().SetClock(nullptr, nullptr);
  s_current = nullptr;
}

Engine& Engine::Get() {
  assert(s_current && "no Engine is running; create one first (tests: an Engine in the fixture)");
  return *s_current;
}

void Engine::Step(float dt) {
  ++time.frameCount;
  time.unscaledDeltaTime = dt;
  time.unscaledTime += dt;
  // The cap limits only scaled time: with a maximum of 0.1, a 0.5 s hitch moves time by 0.1 and
  // unscaledTime by 0.5.
  time.deltaTime = std::min(dt * time.timeScale, time.maximumDeltaTime);
  time.time += time.deltaTime;

  jobs.DeliverCompleted();
  input.BeginFrame(vec2(screen.width, screen.height));
  scenes.ProcessPendingLoad();
  // Indexing stays valid if a system's hook adds another system and the list reallocates.
  for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->EarlyFrame();
  objects.RunPendingStarts();
  RunFixedSteps();
  objects.ForEachLive(&Component::Update);
  invokes.Tick(time.time);
  routines.Tick();
  tweens.Tick(time.deltaTime, time.unscaledDeltaTime, time.frameCount);
  objects.ForEachLive(&Component::LateUpdate);
  for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->LateFrame();
  objects.ProcessDestroyQueue(time.time);
  objects.EmptyGraveyard();
}

void Engine::Run(int count, float dt) {
  for (int i = 0; i < count; ++i) Step(dt);
}

void Engine::RunFixedSteps() {
  const double step = time.fixedDeltaTime;
  _fixedAccumulator += time.deltaTime;
  // Half a microsecond of slack keeps 60 Hz frames on a 60 Hz step from drifting.
  for (int steps = 0; _fixedAccumulator >= step - 5e-7; ++steps) {
    // Drops the backlog so a slow frame can't cause ever more steps. With a limit of 5 and 7 steps
    // due, five run and fixedTime skips over the other two.
    if (steps == time.maximumFixedStepsPerFrame) {
      time.fixedTime += _fixedAccumulator;
      _fixedAccumulator = 0;
      break;
    }
    _fixedAccumulator -= step;
    time.fixedTime += step;
    time.inFixedStep = true;
    objects.ForEachLive(&Component::FixedUpdate);
    for (size_t i = 0; i < _systems.size(); ++i) _systems[i]->FixedStep(time.fixedDeltaTime);
    time.inFixedStep = false;
  }
  // The slack can let a step run slightly early, leaving a tiny negative remainder; it is forgiven
  // rather than carried over.
  if (_fixedAccumulator < 0) _fixedAccumulator = 0;
}

void Engine::RunQuitSequence() {
  // Repeated calls do nothing, so quit hooks run once.
  if (_quitDone) return;
  _quitDone = true;
  objects.ForEachComponent([](Component& c) {
    if (c.IsActiveAndEnabled()) c.OnApplicationQuit();
  });
  prefs.Save();
  jobs.AwaitStarted();
}

void Engine::OnObjectFreed(GameObject& object) {
  tweens.Kill(&object.transform());
  for (auto& s : _systems) s->OnObjectFreed(object);
}

void Engine::OnComponentFreed(Component& component) {
  routines.StopAll(&component);
  invokes.Cancel(&component, {});
  tweens.Kill(&component);
  for (auto& s : _systems) s->OnComponentFreed(component);
}

}  // namespace vindra
