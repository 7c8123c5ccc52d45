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

// Limits of what a script may ask for: a day of simulated time in one command, and time scales a
// person could still watch. Longer counts would wrap the frame counters; larger scales only spin.
inline constexpr float kScriptMaxSeconds = 24 * 60 * 60;
inline constexpr float kScriptMaxFrames = kScriptMaxSeconds * 60;
inline constexpr float kScriptMaxTimeScale = 100;

// Parses a whole script. On the first bad line returns nothing and sets `error` to
// "line N: <what is wrong>: <the line, quoted>".
std::optional<ScenarioScript> ParseScenarioScript(const std::string& text, std::string& error);

// Script text fit for a message: in double quotes, at most `limit` characters between them, with
// bytes that are not printable ASCII written as \xNN and a cut marked "...".
std::string QuoteScriptText(const std::string& text, size_t limit = 80);

}  // namespace vindra
