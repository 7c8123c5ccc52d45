// Parsing of scenario scripts.
#include "engine/headless/ScenarioScript.h"

#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstring>
#include <map>
#include <sstream>

namespace vindra {

namespace {

using Kind = ScriptCommand::Kind;

// Turns script text into checked commands, one line at a time. ParseScenarioScript strips the
// comment, splits the line into words, looks the first up in the command table and has Fill
// validate the rest into the command's fields. Helpers report trouble by returning an empty
// optional or a non-empty message, and the first problem stops the whole parse. Ranges and word
// counts are settled here, which is why the runner can index a command's values without checking
// them again.
struct Syntax {
  Kind kind;
  const char* usage;
};

// Maps each command word to its kind and to the usage text shown in errors. A new command needs an
// entry here, a case in Fill and one in the runner's Execute.
const std::map<std::string, Syntax>& Commands() {
  static const std::map<std::string, Syntax> commands = {
      {"wait", {Kind::Wait, "wait SECONDS"}},
      {"frames", {Kind::Frames, "frames N"}},
      {"down", {Kind::Down, "down X Y"}},
      {"move", {Kind::Move, "move X Y"}},
      {"up", {Kind::Up, "up"}},
      {"tap", {Kind::Tap, "tap X Y"}},
      {"mousetap", {Kind::MouseTap, "mousetap X Y"}},
      {"drag", {Kind::Drag, "drag X1 Y1 X2 Y2 SECONDS"}},
      {"touch", {Kind::Touch, "touch ID began|moved|stationary|ended|cancelled X Y"}},
      {"touchdrag", {Kind::TouchDrag, "touchdrag ID X1 Y1 X2 Y2 SECONDS"}},
      {"tilt", {Kind::Tilt, "tilt X Y Z"}},
      {"click", {Kind::Click, "click PATH"}},
      {"tapobj", {Kind::TapObject, "tapobj PATH"}},
      {"waitscene", {Kind::WaitScene, "waitscene NAME|NUMBER [MAX]"}},
      {"waitlog", {Kind::WaitLog, "waitlog \"TEXT\" [MAX]"}},
      {"snapshot", {Kind::Snapshot, "snapshot NAME"}},
      {"timescale", {Kind::TimeScale, "timescale S"}},
      {"back", {Kind::Back, "back"}},
      {"quit", {Kind::Quit, "quit"}},
  };
  return commands;
}

std::optional<float> Number(const std::string& word) {
  float value = 0;
  auto [end, ec] = std::from_chars(word.data(), word.data() + word.size(), value);
  // The whole word must be consumed, so "1.5x" is refused. from_chars also accepts "inf" and
  // "nan", which would slip past or upset the later range checks, hence the finiteness test.
  if (ec != std::errc() || end != word.data() + word.size() || !std::isfinite(value)) return std::nullopt;
  return value;
}

std::optional<TouchPhase> Phase(const std::string& word) {
  static const std::map<std::string, TouchPhase> phases = {{"began", TouchPhase::Began},
                                                           {"moved", TouchPhase::Moved},
                                                           {"stationary", TouchPhase::Stationary},
                                                           {"ended", TouchPhase::Ended},
                                                           {"cancelled", TouchPhase::Canceled}};
  auto it = phases.find(word);
  return it == phases.end() ? std::nullopt : std::optional(it->second);
}

// Splits at blanks; a "double-quoted" word may hold blanks (no escapes).
std::optional<std::vector<std::string>> Words(const std::string& line) {
  std::vector<std::string> words;
  size_t i = 0;
  while (i < line.size()) {
    // The cast matters because isspace is undefined for negative char values, which bytes above
    // 127 can be.
    if (std::isspace(static_cast<unsigned char>(line[i]))) {
      ++i;
    } else if (line[i] == '"') {
      size_t close = line.find('"', i + 1);
      if (close == std::string::npos) return std::nullopt;
      // Drops the quotes, so a pair with nothing between them yields an empty word. A quote opens
      // a quoted word only at the start of a word; in a"b c" it is an ordinary character and the
      // split falls at the blank.
      words.push_back(line.substr(i + 1, close - i - 1));
      i = close + 1;
    } else {
      size_t end = i;
      while (end < line.size() && !std::isspace(static_cast<unsigned char>(line[end]))) ++end;
      words.push_back(line.substr(i, end - i));
      i = end;
    }
  }
  return words;
}

std::string StripComment(const std::string& line) {
  bool quoted = false;
  for (size_t i = 0; i < line.size(); ++i) {
    // Tracks whether the position is inside quotes, so a '#' in quoted text, such as a `waitlog`
    // argument, is kept.
    if (line[i] == '"') quoted = !quoted;
    if (line[i] == '#' && !quoted) return line.substr(0, i);
  }
  return line;
}

// Fills `cmd` from the words after the command name; returns an error text or "".
std::string Fill(ScriptCommand& cmd, const std::vector<std::string>& args) {
  // Appends `count` arguments, starting at `from`, to cmd.values, so positions in values can
  // differ from positions in args. Like the other checks below, it returns "" when all is well.
  auto numbers = [&](size_t from, size_t count) -> std::string {
    if (args.size() < from + count) return "missing numbers";
    for (size_t i = from; i < from + count; ++i) {
      std::optional<float> v = Number(args[i]);
      if (!v) return QuoteScriptText(args[i], 24) + " is not a number";
      cmd.values.push_back(*v);
    }
    return "";
  };
  auto exactly = [&](size_t n) { return args.size() == n ? std::string() : std::string("wrong number of words"); };
  // The index refers to cmd.values, so numbers() must have succeeded first.
  auto nonNegative = [&](size_t i) { return cmd.values[i] >= 0 ? std::string() : std::string("must not be negative"); };
  auto seconds = [&](size_t i) {
    if (std::string err = nonNegative(i); !err.empty()) return err;
    return cmd.values[i] <= kScriptMaxSeconds ? std::string() : std::string("more than a day of seconds");
  };
  std::string err;
  switch (cmd.kind) {
    case Kind::Wait:
      // The order matters: the word count is checked before the numbers are read, the first
      // message wins, and short-circuiting keeps later checks from running on incomplete values.
      if (!(err = exactly(1)).empty() || !(err = numbers(0, 1)).empty()) return err;
      return seconds(0);
    case Kind::TimeScale:
      if (!(err = exactly(1)).empty() || !(err = numbers(0, 1)).empty()) return err;
      if (!(err = nonNegative(0)).empty()) return err;
      return cmd.values[0] <= kScriptMaxTimeScale ? "" : "the time scale goes up to 100";
    case Kind::Frames:
      if (!(err = exactly(1)).empty() || !(err = numbers(0, 1)).empty()) return err;
      if (cmd.values[0] < 0 || cmd.values[0] != std::floor(cmd.values[0])) return "frames takes a whole number";
      // The limit is 5184000 frames, below 2^24, so a float holds each whole count up to it
      // exactly.
      return cmd.values[0] <= kScriptMaxFrames ? "" : "more than a day of frames";
    case Kind::Down:
    case Kind::Move:
    case Kind::Tap:
    case Kind::MouseTap:
      if (!(err = exactly(2)).empty()) return err;
      return numbers(0, 2);
    case Kind::Up:
    case Kind::Back:
    case Kind::Quit: return exactly(0);
    case Kind::Drag:
      if (!(err = exactly(5)).empty() || !(err = numbers(0, 5)).empty()) return err;
      return seconds(4);
    case Kind::Tilt:
      if (!(err = exactly(3)).empty()) return err;
      return numbers(0, 3);
    case Kind::Touch:
    case Kind::TouchDrag: {
      bool drag = cmd.kind == Kind::TouchDrag;
      if (!(err = exactly(drag ? 6 : 4)).empty()) return err;
      std::optional<float> id = Number(args[0]);
      if (!id || *id < 0 || *id > 31 || *id != std::floor(*id)) return "touch ID must be a whole number 0..31";
      // The id goes into its own field instead of values, so coordinates start at values[0] as in
      // the single-finger commands.
      cmd.touchId = static_cast<int>(*id);
      if (drag) {
        if (!(err = numbers(1, 5)).empty()) return err;
        // For "touchdrag 1 0 0 1 1 2" the five numbers after the id fill values[0] to values[4],
        // so the seconds, 2, sit at index 4 although they are args[5].
        return seconds(4);
      }
      std::optional<TouchPhase> phase = Phase(args[1]);
      if (!phase) return "unknown touch phase " + QuoteScriptText(args[1], 24);
      cmd.phase = *phase;
      // Skips the id and the phase word, so X and Y land in values[0] and values[1].
      return numbers(2, 2);
    }
    case Kind::Click:
    case Kind::TapObject:
    case Kind::Snapshot:
      if (!(err = exactly(1)).empty()) return err;
      cmd.text = args[0];
      return cmd.text.empty() ? "empty name" : "";
    case Kind::WaitScene:
    case Kind::WaitLog:
      if (args.empty() || args.size() > 2) return "wrong number of words";
      cmd.text = args[0];
      if (args.size() == 2) {
        std::optional<float> max = Number(args[1]);
        if (!max || *max < 0 || *max > kScriptMaxSeconds) return "MAX must be a number of seconds up to a day";
        // Left unset when MAX is not given, so the runner applies its own default wait.
        cmd.maxSeconds = *max;
      }
      return "";
  }
  return "";
}

}  // namespace

std::string QuoteScriptText(const std::string& text, size_t limit) {
  std::string quoted;
  size_t i = 0;
  for (; i < text.size(); ++i) {
    // Unsigned, so bytes above 127 compare as large values and reach the \x branch instead of
    // looking negative.
    unsigned char c = static_cast<unsigned char>(text[i]);
    // Room for the longest piece, a four-character escape such as \x0a, plus its terminator.
    char piece[5] = {static_cast<char>(c), 0};
    if (c == '"' || c == '\\')
      std::snprintf(piece, sizeof piece, "\\%c", c);
    else if (c < 0x20 || c >= 0x7f)
      std::snprintf(piece, sizeof piece, "\\x%02x", c);
    // Adds a piece only if it fits whole, so an escape is never cut in half. The limit counts
    // escaped characters, not input bytes: a newline uses four.
    if (quoted.size() + std::strlen(piece) > limit) break;
    quoted += piece;
  }
  // Stopping before the end of the text is what marks a cut: "abc" with limit 2 gives "ab...".
  return "\"" + quoted + (i < text.size() ? "...\"" : "\"");
}

std::optional<ScenarioScript> ParseScenarioScript(const std::string& text, std::string& error) {
  ScenarioScript script;
  std::istringstream in(text);
  std::string raw;
  int lineNumber = 0;
  while (std::getline(in, raw)) {
    // Counted before blank and comment lines are skipped, so reported numbers match the script as
    // an editor shows it.
    ++lineNumber;
    // getline removes only the newline, so scripts with Windows line endings still carry a
    // carriage return here.
    if (!raw.empty() && raw.back() == '\r') raw.pop_back();
    std::optional<std::vector<std::string>> words = Words(StripComment(raw));
    // Returns nullopt so that each caller can set the message and leave the parse in one
    // statement.
    auto fail = [&](const std::string& what) {
      error = "line " + std::to_string(lineNumber) + ": " + what + ": " + QuoteScriptText(raw);
      return std::nullopt;
    };
    if (!words) return fail("unclosed quote");
    if (words->empty()) continue;
    auto it = Commands().find(words->front());
    if (it == Commands().end()) return fail("unknown command " + QuoteScriptText(words->front(), 24));
    ScriptCommand cmd;
    cmd.kind = it->second.kind;
    cmd.line = lineNumber;
    // Keeps the untouched line, comment included, because messages and timeout records quote it.
    cmd.source = raw;
    std::vector<std::string> args(words->begin() + 1, words->end());
    if (std::string err = Fill(cmd, args); !err.empty()) return fail(err + " (usage: " + it->second.usage + ")");
    script.commands.push_back(std::move(cmd));
  }
  return script;
}

}  // namespace vindra
