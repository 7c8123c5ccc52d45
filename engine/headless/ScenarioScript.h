// The scenario script: one command a line, '#' starts a comment. See `vindra --help`.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/input/InputEvent.h"
#include "engine/math/Math.h"

namespace vindra {

struct ScriptCommand {
  enum class Kind {
    Wait, Frames, Down, Move, Up, Tap, Drag, Touch, TouchDrag, Tilt, Click, TapObject,
    WaitScene, WaitLog, Snapshot, TimeScale, Back, Quit, MouseTap,
  };
  Kind kind = Kind::Wait;
  int line = 0;
  std::string source;         // the line as written, for messages
  std::vector<float> values;  // numbers in order (seconds, frames, coordinates, tilt)
  std::string text;           // PATH, scene, log text or snapshot name
  int touchId = 0;
  TouchPhase phase = TouchPhase::Began;
  std::optional<float> maxSeconds;  // waitscene / waitlog
};

struct ScenarioScript {
  std::vector<ScriptCommand> commands;
};

// Parses a whole script. On the first bad line returns nothing and sets `error` to
// "line N: <what is wrong>: <the line>".
std::optional<ScenarioScript> ParseScenarioScript(const std::string& text, std::string& error);

}  // namespace vindra
