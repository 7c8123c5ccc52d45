// Carrying out scenario commands.
#include "engine/headless/ScenarioRunner.h"

#include <cmath>

#include "engine/core/Engine.h"
#include "engine/core/GameObject.h"
#include "engine/headless/DumpWriter.h"
#include "engine/headless/ObjectPaths.h"

namespace vindra {

using Kind = ScriptCommand::Kind;

// Plays parsed commands by queuing input events and stepping the engine in fixed frames; seconds
// become frames by rounding, so 0.5 s is 30 frames. Run passes commands in order to Execute, and
// the stepping ones go through StepFrame, which also advances background finger drags and notices
// quit requests. Commands that only queue input step no frame themselves, so their events wait for
// the next step. Timeouts and snapshots gather in the runner until Dump merges them into the final
// document.
int FramesFor(float seconds) { return static_cast<int>(std::lround(seconds * 60.0f)); }

ScenarioRunner::ScenarioRunner(Engine& engine, Hooks hooks) : _engine(engine), _hooks(std::move(hooks)) {}

bool ScenarioRunner::Run(const ScenarioScript& script) {
  for (const ScriptCommand& cmd : script.commands) {
    if (!Execute(cmd)) return false;
    // A quit ends the script successfully; the commands after it are skipped.
    if (_quitRan) break;
  }
  return true;
}

// Script coordinates are fractions of the screen with y measured from the top, while pixels count
// from the bottom. On a 400x800 screen, 0.25 0.25 becomes pixel (100, 600).
vec2 ScenarioRunner::ToPixels(float x, float y) const {
  return {x * static_cast<float>(_engine.screen.width), (1.0f - y) * static_cast<float>(_engine.screen.height)};
}

void ScenarioRunner::QueueTouch(int id, TouchPhase phase, vec2 pixels, bool mouse) {
  _engine.input.Queue(InputEvent::TouchAt(id, phase, pixels, mouse));
  // Finger 0 is the one `up` releases, and `up` carries no coordinates, so its last position is
  // kept here.
  if (id == 0) _pointer = pixels;
}

void ScenarioRunner::StepFrame() {
  for (MovingFinger& f : _moving) {
    // The first step only lets the queued Began reach the engine. With frames = 2, the second and
    // third steps send Moved at 1/2 and 2/2 of the way, and the fourth sends Ended and sets done
    // to 3, which marks the finger for removal below.
    if (f.done < 0) {
      f.done = 0;
    } else if (f.done < f.frames) {
      ++f.done;
      QueueTouch(f.id, TouchPhase::Moved, glm::mix(f.from, f.to, static_cast<float>(f.done) / f.frames));
    } else {
      QueueTouch(f.id, TouchPhase::Ended, f.to);
      f.done = f.frames + 1;
    }
  }
  std::erase_if(_moving, [](const MovingFinger& f) { return f.done > f.frames; });
  _engine.Step(kFrameSeconds);
  if (_frameStepped) _frameStepped();
  // Checked after the step and the observer, so the frame that asked to quit is still completed
  // and reported.
  if (_engine.application.quitRequested || _engine.input.QuitRequested()) RunQuit();
}

void ScenarioRunner::Tap(vec2 pixels, bool mouse) {
  QueueTouch(0, TouchPhase::Began, pixels, mouse);
  StepFrame();
  // The release is queued but not stepped, so it takes effect with the next frame some later
  // command steps.
  QueueTouch(0, TouchPhase::Ended, pixels, mouse);
}

void ScenarioRunner::Drag(vec2 from, vec2 to, float seconds) {
  int frames = FramesFor(seconds);
  QueueTouch(0, TouchPhase::Began, from);
  StepFrame();
  // With zero frames the loop is skipped, which also avoids dividing by zero, and the finger goes
  // straight from Began to Ended at the target.
  for (int k = 1; k <= frames && !_quitRan; ++k) {
    QueueTouch(0, TouchPhase::Moved, glm::mix(from, to, static_cast<float>(k) / frames));
    StepFrame();
  }
  QueueTouch(0, TouchPhase::Ended, to);
}

bool ScenarioRunner::TapOn(const ScriptCommand& cmd, const std::function<std::optional<vec2>(GameObject&)>& locate) {
  std::string error;
  GameObject* target = FindActiveByPath(_engine.scenes, cmd.text, error);
  if (!target) return Fail(cmd, error);
  // A hook that was not supplied counts as having no place on screen, so the command fails instead
  // of tapping somewhere arbitrary.
  std::optional<vec2> point = locate ? locate(*target) : std::nullopt;
  if (!point)
    return Fail(cmd, QuoteScriptText(cmd.text) + (cmd.kind == Kind::Click ? " is not a widget on screen" : " is not on screen"));
  Tap(*point);
  return true;
}

// Tests the condition before each step, so one that already holds costs no frame. Running out of
// time is not a script failure: it is recorded for the dump and the script goes on. The default 30
// s allows 1800 frames; a quit ends the wait without a record.
void ScenarioRunner::WaitFor(const ScriptCommand& cmd, const std::function<bool()>& done) {
  int limit = FramesFor(cmd.maxSeconds.value_or(kDefaultMaxWait));
  for (int i = 0; !done(); ++i) {
    if (i >= limit || _quitRan) {
      if (!_quitRan) _timeouts.push_back({{"line", cmd.line}, {"command", cmd.source}, {"frame", _engine.time.frameCount}});
      return;
    }
    StepFrame();
  }
}

bool ScenarioRunner::SceneMatches(const std::string& nameOrNumber) const {
  Scene& active = const_cast<Engine&>(_engine).scenes.ActiveScene();
  if (active.Name() == nameOrNumber) return true;
  char* end = nullptr;
  long number = std::strtol(nameOrNumber.c_str(), &end, 10);
  // The whole text must be a number, so "2" can match build index 2 but "2b" cannot. Empty text is
  // excluded because strtol would yield 0 with nothing left over and match scene 0.
  return !nameOrNumber.empty() && *end == '\0' && number == active.BuildIndex();
}

void ScenarioRunner::RunQuit() {
  if (_quitRan) return;
  // Set before the hook and the engine's sequence run, so a nested call returns at once and the
  // quit happens only once.
  _quitRan = true;
  if (_hooks.quit) _hooks.quit();
  _engine.RunQuitSequence();
}

bool ScenarioRunner::Fail(const ScriptCommand& cmd, const std::string& what) {
  _error = "line " + std::to_string(cmd.line) + ": " + what + ": " + QuoteScriptText(cmd.source);
  return false;
}

bool ScenarioRunner::Execute(const ScriptCommand& cmd) {
  const std::vector<float>& v = cmd.values;
  switch (cmd.kind) {
    case Kind::Wait:
      for (int i = FramesFor(v[0]); i > 0 && !_quitRan; --i) StepFrame();
      return true;
    case Kind::Frames:
      for (int i = static_cast<int>(v[0]); i > 0 && !_quitRan; --i) StepFrame();
      return true;
    case Kind::Down: QueueTouch(0, TouchPhase::Began, ToPixels(v[0], v[1])); return true;
    case Kind::Move: QueueTouch(0, TouchPhase::Moved, ToPixels(v[0], v[1])); return true;
    case Kind::Up: QueueTouch(0, TouchPhase::Ended, _pointer); return true;
    case Kind::Tap: Tap(ToPixels(v[0], v[1])); return true;
    case Kind::MouseTap: Tap(ToPixels(v[0], v[1]), true); return true;
    case Kind::Drag: Drag(ToPixels(v[0], v[1]), ToPixels(v[2], v[3]), v[4]); return true;
    case Kind::Touch: QueueTouch(cmd.touchId, cmd.phase, ToPixels(v[0], v[1])); return true;
    case Kind::TouchDrag: {
      // A new drag replaces one still running for the same finger; otherwise both would send
      // positions for one id.
      std::erase_if(_moving, [&](const MovingFinger& f) { return f.id == cmd.touchId; });
      vec2 from = ToPixels(v[0], v[1]);
      QueueTouch(cmd.touchId, TouchPhase::Began, from);
      // Only registers the drag, so it plays out while later commands step frames. At least one
      // frame is used, so even a zero-second drag sends a Moved at the target before its Ended.
      _moving.push_back({cmd.touchId, from, ToPixels(v[2], v[3]), std::max(1, FramesFor(v[4]))});
      return true;
    }
    case Kind::Tilt: _engine.input.Queue(InputEvent::Tilt({v[0], v[1], v[2]})); return true;
    case Kind::Click: return TapOn(cmd, _hooks.widgetCentre);
    case Kind::TapObject: return TapOn(cmd, _hooks.objectOnScreen);
    case Kind::WaitScene:
      WaitFor(cmd, [&] {
        // The hook, when given, replaces the scene manager's answer, because a loading screen can
        // outlast the load itself.
        bool loading = _hooks.loading ? _hooks.loading() : _engine.scenes.IsLoading();
        return SceneMatches(cmd.text) && !loading;
      });
      return true;
    case Kind::WaitLog: {
      // Taken before waiting, so text logged before this command does not satisfy it.
      size_t mark = GlobalLog().Written();
      WaitFor(cmd, [&] { return GlobalLog().ContainsSince(mark, cmd.text); });
      return true;
    }
    // Reusing a name overwrites the earlier snapshot.
    case Kind::Snapshot: _snapshots[cmd.text] = BuildDump(_engine); return true;
    case Kind::TimeScale: _engine.time.timeScale = v[0]; return true;
    case Kind::Back: {
      InputEvent e;
      e.kind = InputEvent::Kind::Back;
      _engine.input.Queue(e);
      return true;
    }
    case Kind::Quit: RunQuit(); return true;
  }
  return true;
}

nlohmann::ordered_json ScenarioRunner::Dump() const {
  nlohmann::ordered_json dump = BuildDump(_engine);
  // Replaces the empty placeholders BuildDump left under these two keys.
  dump["timeouts"] = _timeouts;
  dump["snapshots"] = _snapshots;
  return dump;
}

}  // namespace vindra
