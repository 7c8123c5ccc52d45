// The running engine: it owns every subsystem and steps one frame at a time.
//
// Frame order: time → main-thread hand-over of finished jobs → input → a pending scene load →
// systems' early frame (widget events) → Start of new components → fixed steps (FixedUpdate, then physics) → Update → delayed calls →
// routines → tweens → LateUpdate → systems' late frame (rendering, audio) → destruction.
#pragma once

#include <cstdint>
#include <memory>
#include <nlohmann/json_fwd.hpp>
#include <string>
#include <vector>

#include "engine/core/Application.h"
#include "engine/core/Invoker.h"
#include "engine/core/Jobs.h"
#include "engine/core/ObjectLifecycle.h"
#include "engine/core/Prefs.h"
#include "engine/core/Random.h"
#include "engine/core/Routine.h"
#include "engine/core/SceneManager.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/TweenManager.h"

namespace vindra {

class Component;
class GameObject;

// A service the frame loop drives (physics, rendering, audio); added by the app or a test.
class EngineSystem {
 public:
  virtual ~EngineSystem() = default;
  virtual void EarlyFrame() {}             // after input, before Start and Update (widget events)
  virtual void FixedStep(float /*dt*/) {}  // once per fixed step, after FixedUpdate
  virtual void LateFrame() {}              // after LateUpdate
  virtual void OnObjectFreed(GameObject&) {}
  virtual void OnComponentFreed(Component&) {}
  // Adds the system's records to a dump (sounds, haptics, analytics, ...).
  virtual void DescribeDump(nlohmann::ordered_json& /*dump*/) const {}
};

struct EngineConfig {
  std::string dataDir;          // empty: no preference file (pure unit tests)
  uint64_t seed = 0;
  bool deterministic = true;    // jobs awaited when the next frame begins, so results land on fixed frames
  bool echoLog = true;
  int screenWidth = 720;
  int screenHeight = 1280;
};

class Engine {
 public:
  explicit Engine(const EngineConfig& config = {});
  ~Engine();
  Engine(const Engine&) = delete;
  Engine& operator=(const Engine&) = delete;

  static Engine& Get();
  static Engine* Current() { return s_current; }

  // One frame of `dt` real seconds.
  void Step(float dt);
  // Steps `count` frames of `dt` each.
  void Run(int count, float dt = 1.0f / 60.0f);
  // The quit sequence: OnApplicationQuit on every live component and a final preference save.
  // Objects stay until the engine goes away, so a dump taken after quitting still shows them.
  void RunQuitSequence();

  template <class T, class... Args>
  T& AddSystem(Args&&... args) {
    auto system = std::make_unique<T>(std::forward<Args>(args)...);
    T& ref = *system;
    _systems.push_back(std::move(system));
    return ref;
  }
  // The running engine's system of type T, or null (no engine, or no such system).
  template <class T>
  static T* FindSystem() {
    return s_current ? s_current->GetSystem<T>() : nullptr;
  }
  template <class T>
  T* GetSystem() const {
    for (const auto& s : _systems)
      if (auto* t = dynamic_cast<T*>(s.get())) return t;
    return nullptr;
  }

  const std::vector<std::unique_ptr<EngineSystem>>& Systems() const { return _systems; }
  void OnObjectFreed(GameObject& object);
  void OnComponentFreed(Component& component);

  TimeState time;
  ApplicationState application;
  ScreenState screen;
  InputState input;
  JobSystem jobs;
  RandomSource random;
  PrefsStore prefs;
  RoutineScheduler routines;
  InvokeScheduler invokes;
  TweenManager tweens;
  ObjectLifecycle objects;
  SceneManager scenes;  // last: unloading scenes uses everything above

 private:
  void RunFixedSteps();

  std::vector<std::unique_ptr<EngineSystem>> _systems;
  double _fixedAccumulator = 0;
  bool _quitDone = false;
  static Engine* s_current;
};

}  // namespace vindra
