// Parsing scenario scripts: good lines, and bad ones that name their line.
#include <gtest/gtest.h>

#include "engine/headless/ScenarioScript.h"

namespace vindra {
namespace {

using Kind = ScriptCommand::Kind;

TEST(ScenarioScriptTest, ParsesEveryCommandAndSkipsCommentsAndBlankLines) {
  std::string error;
  auto script = ParseScenarioScript(R"(# a comment
wait 0.5
frames 3
down 0.1 0.2
move 0.3 0.4   # trailing comment
up
tap 0.5 0.5
drag 0 0 1 1 0.25

touch 2 began 0.5 0.5
touchdrag 1 0 0 1 1 0.5
tilt 0.1 -0.2 -1
click Canvas/btn_Home
tapobj Board/Cell[3]
waitscene Game_63 5
waitlog "Loading Scene Complete!" 3
snapshot before
timescale 0
back
quit
mousetap 0.5 0.5
)",
                                    error);
  ASSERT_TRUE(script) << error;
  std::vector<Kind> kinds;
  for (const auto& c : script->commands) kinds.push_back(c.kind);
  EXPECT_EQ(kinds, (std::vector<Kind>{Kind::Wait, Kind::Frames, Kind::Down, Kind::Move, Kind::Up, Kind::Tap,
                                      Kind::Drag, Kind::Touch, Kind::TouchDrag, Kind::Tilt, Kind::Click,
                                      Kind::TapObject, Kind::WaitScene, Kind::WaitLog, Kind::Snapshot,
                                      Kind::TimeScale, Kind::Back, Kind::Quit, Kind::MouseTap}));
  // Comments and blank lines make no command, so counting from zero the waitlog is number 13.
  const auto& waitlog = script->commands[13];
  EXPECT_EQ(waitlog.text, "Loading Scene Complete!");
  EXPECT_EQ(waitlog.maxSeconds, 3.0f);
  EXPECT_EQ(script->commands[7].touchId, 2);
  EXPECT_EQ(script->commands[7].line, 10);
}

// A line that must be refused, and a fragment that its error message must contain.
struct BadLine {
  const char* text;
  const char* expect;
};

class ScenarioScriptErrors : public ::testing::TestWithParam<BadLine> {};

TEST_P(ScenarioScriptErrors, NameTheLineAndWhatIsWrong) {
  std::string error;
  EXPECT_FALSE(ParseScenarioScript(std::string("wait 1\n") + GetParam().text, error));
  EXPECT_NE(error.find("line 2"), std::string::npos) << error;
  EXPECT_NE(error.find(GetParam().expect), std::string::npos) << error;
}

// The large numbers probe different limits. 2147483648 is one more than a signed 32-bit counter
// holds. 1e30 is read as a number and then stopped by the limit of a day, while 1e308, beyond the
// range of a float, is refused as not a number.
INSTANTIATE_TEST_SUITE_P(
    Table, ScenarioScriptErrors,
    ::testing::Values(BadLine{"jump 1", "unknown command \"jump\""}, BadLine{"wait abc", "\"abc\" is not a number"},
                      BadLine{"wait -1", "must not be negative"}, BadLine{"wait nan", "is not a number"},
                      BadLine{"frames 1.5", "whole number"}, BadLine{"tap 0.5", "wrong number of words"},
                      BadLine{"touch 0 pressed 0 0", "unknown touch phase"},
                      BadLine{"touch 99 began 0 0", "0..31"}, BadLine{"waitlog \"open", "unclosed quote"},
                      BadLine{"up now", "wrong number of words"}, BadLine{"drag 0 0 1 1", "wrong number"},
                      // Counts that would wrap the frame counter, and scales that only spin.
                      BadLine{"frames 2147483648", "more than a day of frames"},
                      BadLine{"frames 1e10", "more than a day of frames"}, BadLine{"wait 1e10", "more than a day"},
                      BadLine{"wait 1e30", "more than a day"}, BadLine{"wait 1e308", "is not a number"},
                      BadLine{"drag 0 0 1 1 1e9", "more than a day"}, BadLine{"waitlog x 1e9", "up to a day"},
                      BadLine{"timescale 1e30", "time scale goes up to 100"},
                      BadLine{"timescale 1e5", "time scale goes up to 100"}));

TEST(ScenarioScriptTest, ABadLineIsQuotedShortAndEscaped) {
  std::string error;
  // Over a million characters, while the message must stay under 200 and show the cut with dots
  // inside the quotes.
  std::string huge = std::string("jump ").append(1 << 20, 'x');
  EXPECT_FALSE(ParseScenarioScript(huge, error));
  EXPECT_LT(error.size(), 200u) << error;
  EXPECT_NE(error.find("...\""), std::string::npos) << error;
  // Escaping counts: a line of bytes that each take four characters stays as short (a fuzz find).
  EXPECT_FALSE(ParseScenarioScript(std::string("j").append(120, '\xff'), error));
  EXPECT_LT(error.size(), 200u) << error;

  // The length of 15 is given because the text holds a zero byte; without it the string would end
  // there and the bytes after it would go untested.
  EXPECT_FALSE(ParseScenarioScript(std::string("tap \x01\xff\0\x1b[2J 0.5", 15), error));
  EXPECT_NE(error.find("\\x01\\xff\\x00\\x1b[2J"), std::string::npos) << error;
  // Checks the whole message, not just the quoted part: printable ASCII only, so not even a line
  // break passes.
  for (char c : error) EXPECT_TRUE(c >= 0x20 && c < 0x7f) << error;
}

}  // namespace
}  // namespace vindra
