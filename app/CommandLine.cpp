// Parsing of `vindra`'s options.
#include "app/CommandLine.h"

#include <charconv>
#include <cmath>
#include <cstring>
#include <vector>

namespace vindra {

// Holds the usage text and turns argv into a CommandLine record. ParseCommandLine makes one pass
// from left to right: string options are stored as they come, while numbers and times go through
// ParseNumber and ParseLocalTime, which demand that the whole argument be used up. The first bad
// argument ends the pass with a message in the caller's error string and no result. Paths and
// scene names are not looked up here.
const char* UsageText() {
  // In this raw literal quotes and line breaks print as typed, but a closing parenthesis directly
  // before a double quote would end it. The default of 60 seconds repeats
  // CommandLine::monkeySeconds, so change both together.
  return R"(Vindra 3D: relaxing fidget and ASMR toys.

  vindra                           window: boot scene, then the home menu
  vindra --headless --script S --dump D.json [--scene NAME|NUMBER] [--seed N]
         [--data-dir DIR] [--remote-url URL] [--now YYYY-MM-DDTHH:MM:SS]
  vindra --screenshot out.png [--scene ..] [--script S]
  vindra --frames-report N [--scene ..] [--script S]
  vindra --monkey SEED --seconds N [--scene ..] [--dump D.json]
                                   seeded random play of that toy, or of every toy in
                                   turn, for N simulated seconds each (default 60); exit 0
                                   only when no fault (an unexpected error line, a NaN
                                   pose, an object count that keeps growing)
  vindra --list-scenes             one "NUMBER NAME" line per scene
  vindra notifications [--data-dir DIR]
  vindra --help

Scenario script (one command a line, '#' starts a comment; X Y are fractions of the
screen from the top left; the headless screen is 720x1280 at a fixed 1/60 s):
  wait SECONDS                     advance round(60*SECONDS) frames
  frames N                         advance N frames
  down X Y | move X Y | up         primary pointer (finger 0)
  tap X Y                          down, one frame, up
  mousetap X Y                     the same with the mouse's left button, not a finger
  drag X1 Y1 X2 Y2 SECONDS         pointer drag; blocks for its duration
  touch ID began|moved|stationary|ended|cancelled X Y
  touchdrag ID X1 Y1 X2 Y2 SECONDS a finger that moves while later commands run
  tilt X Y Z                       accelerometer, in g
  click PATH                       press and release the UI button at PATH
  tapobj PATH                      tap where the object's bounds centre is on screen
  waitscene NAME|NUMBER [MAX]      step until that scene is active and loaded
  waitlog "TEXT" [MAX]             step until a new log line contains TEXT
  snapshot NAME                    keep the dump of this moment under snapshots.NAME
  timescale S                      set the time scale, 0..100
  back                             the phone's back button (Escape in a window)
  quit                             run the quit sequence, then stop
Input given by a command applies to the next frame stepped; positions more than four
screens off the screen are clamped. A wait that reaches MAX (default 30 s) goes on and is listed
under "timeouts". One command steps at most a day of simulated time. A bad line, an
unknown command, a number out of range or a PATH that names no active object stops
the run with exit status 2, as does a script that cannot be read or a dump path in a
missing directory.

The dump (--dump) is one JSON object: scene {name, number}, time, frame, objects
(path, active, position, rotation, quaternion, scale, components, fields, and mesh,
material, audio and body where present), log, logEntries ({time, level, text}, level
"info", "warning" or "error"), sounds, haptics, analytics, ads, urls,
notifications, prefs, timeouts, snapshots.
)";
}

namespace {

// The error text of --frames-report spells this number out and has to change with it.
constexpr int kMaxReportFrames = 100000;  // half an hour of frames: enough for any percentile

// strptime returns where it stopped, so trailing text such as a "Z" is refused as well as a
// malformed time.
std::optional<std::time_t> ParseLocalTime(const std::string& text) {
  std::tm tm{};
  const char* end = strptime(text.c_str(), "%Y-%m-%dT%H:%M:%S", &tm);
  if (!end || *end != '\0') return std::nullopt;
  // Lets mktime work out whether daylight saving applies on that date; the zero from tm{} would
  // state that it does not.
  tm.tm_isdst = -1;
  std::time_t t = std::mktime(&tm);
  if (t == static_cast<std::time_t>(-1)) return std::nullopt;
  return t;
}

// from_chars skips no blanks and takes no plus sign, and an unsigned T refuses a minus. "12x"
// stops before the x and fails the end test, though out already holds 12, so callers must not use
// out after false.
template <class T>
bool ParseNumber(const std::string& text, T& out) {
  auto [end, ec] = std::from_chars(text.data(), text.data() + text.size(), out);
  return ec == std::errc() && end == text.data() + text.size();
}

}  // namespace

// Needs argc of at least 1, since argv[0] is skipped. Each mode option overwrites the mode, so the
// last one wins: "--headless --screenshot a.png" takes a screenshot. --help does not stop the
// pass, and a bad option after it still fails.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error) {
  CommandLine cl;
  std::vector<std::string> args(argv + 1, argv + argc);
  for (size_t i = 0; i < args.size(); ++i) {
    const std::string& a = args[i];
    // Advances the loop's own index, so the loop does not see the value as an option. The next
    // argument is taken whatever it looks like, even with leading dashes.
    auto value = [&](std::string& out) {
      if (i + 1 >= args.size()) {
        error = a + " needs a value";
        return false;
      }
      out = args[++i];
      return true;
    };
    std::string v;
    if (a == "--help" || a == "-h") {
      cl.mode = CommandLine::Mode::Help;
    } else if (a == "--headless") {
      cl.mode = CommandLine::Mode::Headless;
    } else if (a == "--list-scenes") {
      // A bare word counts as a command in first place; later on it falls through to the
      // unknown-option error.
      cl.mode = CommandLine::Mode::ListScenes;
    } else if (a == "notifications" && i == 0) {
      cl.mode = CommandLine::Mode::Notifications;
    } else if (a == "--script") {
      if (!value(cl.script)) return std::nullopt;
    } else if (a == "--dump") {
      if (!value(cl.dump)) return std::nullopt;
    } else if (a == "--scene") {
      if (!value(cl.scene)) return std::nullopt;
    } else if (a == "--data-dir") {
      if (!value(cl.dataDir)) return std::nullopt;
    } else if (a == "--remote-url") {
      if (!value(cl.remoteUrl)) return std::nullopt;
    } else if (a == "--seed") {
      if (!value(v)) return std::nullopt;
      // The comma operator sets error first and then returns the empty optional.
      if (!ParseNumber(v, cl.seed)) return error = "--seed takes a whole number", std::nullopt;
    } else if (a == "--now") {
      if (!value(v)) return std::nullopt;
      cl.now = ParseLocalTime(v);
      if (!cl.now) return error = "--now takes YYYY-MM-DDTHH:MM:SS", std::nullopt;
    } else if (a == "--screenshot") {
      if (!value(cl.screenshot)) return std::nullopt;
      cl.mode = CommandLine::Mode::Screenshot;
    } else if (a == "--frames-report") {
      if (!value(v)) return std::nullopt;
      if (!ParseNumber(v, cl.framesReport) || cl.framesReport <= 0 || cl.framesReport > kMaxReportFrames)
        return error = "--frames-report takes a number of frames from 1 to 100000", std::nullopt;
      cl.mode = CommandLine::Mode::FramesReport;
    } else if (a == "--monkey") {
      if (!value(v)) return std::nullopt;
      // Shares the field with --seed, so whichever comes later on the line sets it.
      if (!ParseNumber(v, cl.seed)) return error = "--monkey takes a whole-number seed", std::nullopt;
      cl.mode = CommandLine::Mode::Monkey;
    } else if (a == "--seconds") {
      if (!value(v)) return std::nullopt;
      // from_chars also reads "nan" and "inf" into a double: the negated comparison catches NaN,
      // for which a plain <= 0 would be false, and isfinite catches infinity.
      if (!ParseNumber(v, cl.monkeySeconds) || !(cl.monkeySeconds > 0) || !std::isfinite(cl.monkeySeconds))
        return error = "--seconds takes a positive number of seconds", std::nullopt;
    } else {
      error = "unknown option '" + a + "'";
      return std::nullopt;
    }
  }
  // Checked after the loop because options may come in any order and a later one may change the
  // mode.
  if (cl.mode == CommandLine::Mode::Headless && cl.dump.empty() && cl.script.empty())
    return error = "--headless needs --script and/or --dump", std::nullopt;
  return cl;
}

}  // namespace vindra
