// Runs a scenario script against a running engine at a fixed 1/60 s per frame, as fast as it can.
#pragma once

#include <functional>
#include <nlohmann/json.hpp>
#include <optional>
#include <string>
#include <vector>

#include "engine/headless/ScenarioScript.h"
#include "engine/math/Math.h"

namespace vindra {

class Engine;
class GameObject;

class ScenarioRunner {
 public:
  static constexpr float kFrameSeconds = 1.0f / 60.0f;
  static constexpr float kDefaultMaxWait = 30.0f;

  struct Hooks {
    // Where a tap lands for `click` (a widget's centre) and `tapobj` (an object's bounds centre
    // projected by the camera), in pixels from the bottom left; none when it has no place on screen.
    std::function<std::optional<vec2>(GameObject&)> widgetCentre;
    std::function<std::optional<vec2>(GameObject&)> objectOnScreen;
    // True while a scene load is still running (the shell's loading screen counts).
    std::function<bool()> loading;
    // The app's quit sequence.
    std::function<void()> quit;
  };

  ScenarioRunner(Engine& engine, Hooks hooks);

  // Runs every command; false (with `Error()`) on a command that cannot be carried out.
  bool Run(const ScenarioScript& script);
  const std::string& Error() const { return _error; }
  bool QuitRan() const { return _quitRan; }
  // Steps one frame, feeding fingers that `touchdrag` keeps moving.
  void StepFrame();
  // Called after every frame stepped, by the script or by StepFrame; a frame report times them.
  void OnFrameStepped(std::function<void()> observer) { _frameStepped = std::move(observer); }
  nlohmann::ordered_json Dump() const;

 private:
  struct MovingFinger {
    int id;
    vec2 from, to;
    int frames;
    int done = -1;  // -1: its Began has not been stepped yet
  };

  bool Execute(const ScriptCommand& cmd);
  vec2 ToPixels(float x, float y) const;
  void QueueTouch(int id, TouchPhase phase, vec2 pixels, bool mouse = false);
  void Tap(vec2 pixels, bool mouse = false);
  void Drag(vec2 from, vec2 to, float seconds);
  bool TapOn(const ScriptCommand& cmd, const std::function<std::optional<vec2>(GameObject&)>& locate);
  void WaitFor(const ScriptCommand& cmd, const std::function<bool()>& done);
  bool SceneMatches(const std::string& nameOrNumber) const;
  void RunQuit();
  bool Fail(const ScriptCommand& cmd, const std::string& what);

  Engine& _engine;
  Hooks _hooks;
  vec2 _pointer{0};
  std::vector<MovingFinger> _moving;
  nlohmann::ordered_json _timeouts = nlohmann::ordered_json::array();
  nlohmann::ordered_json _snapshots = nlohmann::ordered_json::object();
  std::string _error;
  bool _quitRan = false;
  std::function<void()> _frameStepped;
};

int FramesFor(float seconds);

}  // namespace vindra
