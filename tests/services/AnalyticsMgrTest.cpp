// The analytics fan-out: which providers a type creates, every operation's event on each service,
// and events sent too early.
#include <gtest/gtest.h>

#include <functional>

#include "ShellServicesFixture.h"
#include "engine/headless/DumpWriter.h"
#include "platform/AnalyticsSystem.h"

namespace vindra {
namespace {

using Json = nlohmann::ordered_json;

// Sends analytics operations through the manager and reads back what each service recorded, as it
// appears in the engine's dump. The fixture creates the manager but leaves it uninitialised, so a
// test first picks _currentType if it wants another than the default, then calls Initilize, then
// sends. With the standard service alone, a frame must also run before the service is available.
// The table of cases pairs each operation with the two events it must produce, and the last
// fixture makes the store fail to open.
class AnalyticsMgrTest : public test::ShellServicesFixture {
 protected:
  // The dump's analytics entries, without their times.
  Json Sent() {
    // The times are removed so that the entries can be compared as exact text.
    Json sent = BuildDump(*engine)["analytics"];
    for (auto& event : sent) event.erase("time");
    return sent;
  }
};

TEST_F(AnalyticsMgrTest, ByDefaultAToyStartIsOneCustomEvent) {
  analytics->Initilize();
  analytics->Analytics_SendEvent_LevelStart("Game_63");
  // The ordered JSON type keeps keys in insertion order, so this text comparison also checks the
  // order of the fields.
  EXPECT_EQ(Sent().dump(), R"([{"service":"custom","event":"LevelStart","parameters":{"LevelName":"Game_63"}}])");
}

TEST_F(AnalyticsMgrTest, EventsBeforeInitilizeAreDroppedWithoutError) {
  analytics->Analytics_SendEvent_LevelStart("Game_63");
  // JoinGroup reports success even though its event is dropped; it returns false when the store
  // has failed, as UnavailableStoreTest shows.
  EXPECT_TRUE(analytics->Analytics_SendEvent_JoinGroup("g"));
  analytics->_currentType = AnalyticsMgr::AnalyticsType::All;
  analytics->Initilize();
  // Initialising with every provider does not bring the two earlier events back: they were
  // dropped, not queued.
  EXPECT_TRUE(Sent().empty());
  for (const LogLine& line : GlobalLog().Lines()) EXPECT_NE(line.level, LogLevel::Error) << line.text;
}

// One operation and the text of both its events. The name becomes part of the test's name, so it
// must be unique and made of letters, digits or underscores.
struct FanOutCase {
  const char* name;
  std::function<void(AnalyticsMgr&)> send;
  const char* custom;    // the custom event, as "name {parameters}"
  const char* standard;  // the predefined event, likewise
};
void PrintTo(const FanOutCase& c, std::ostream* os) { *os << c.name; }

// Takes its parameter through WithParamInterface because AnalyticsMgrTest already derives from the
// test base class, which TestWithParam would bring in a second time.
class FanOutTest : public AnalyticsMgrTest, public ::testing::WithParamInterface<FanOutCase> {};

TEST_P(FanOutTest, WithAllEachEventGoesFirstAsCustomThenAsPredefined) {
  // The type is set before Initilize, which creates the providers from it. Unlike with
  // StandardEvents alone, the event can be sent here without running a frame first.
  analytics->_currentType = AnalyticsMgr::AnalyticsType::All;
  analytics->Initilize();
  GetParam().send(*analytics);
  Json sent = Sent();
  ASSERT_EQ(sent.size(), 2u);
  EXPECT_EQ(sent[0]["service"], "custom");
  // Taking the event as a string leaves out its JSON quotes, while dump() writes the parameters
  // without spaces, so the result reads like the table: LevelStart {"LevelName":"Game_46"}.
  EXPECT_EQ(sent[0]["event"].get<std::string>() + " " + sent[0]["parameters"].dump(), GetParam().custom);
  EXPECT_EQ(sent[1]["service"], "standard");
  EXPECT_EQ(sent[1]["event"].get<std::string>() + " " + sent[1]["parameters"].dump(), GetParam().standard);
}

// The two services differ in field names and sometimes in order: PostScore(2, "fox", 40) puts the
// level first in the custom event but the points first in the predefined one. For 95 seconds, 95 /
// 60 is a float that prints as 1.5833333730697632 once widened to double, while the predefined
// event carries the rounded text "1.6".
INSTANTIATE_TEST_SUITE_P(
    Cases, FanOutTest,
    ::testing::Values(
        FanOutCase{"EarnVirtualCurrency", [](AnalyticsMgr& a) { a.Analytics_SendEvent_EarnVirtualCurrency("gems", 5); },
                   R"(EarnVirtualCurrency {"VirtualCurrencyName":"gems","Currency":5})",
                   R"(currency_earned {"currency_name":"gems","amount":5})"},
        FanOutCase{"JoinGroup", [](AnalyticsMgr& a) { a.Analytics_SendEvent_JoinGroup("g1"); },
                   R"(JoinGroup {"GroupId":"g1"})", R"(group_joined {"group_ref":"g1"})"},
        FanOutCase{"LevelEnd", [](AnalyticsMgr& a) { a.Analytics_SendEvent_LevelEnd("Game_46", "yes"); },
                   R"(LevelEnd {"LevelName":"Game_46","Success":"yes"})",
                   R"(level_finished {"level_title":"Game_46","outcome":"yes"})"},
        FanOutCase{"LevelStart", [](AnalyticsMgr& a) { a.Analytics_SendEvent_LevelStart("Game_46"); },
                   R"(LevelStart {"LevelName":"Game_46"})", R"(level_started {"level_title":"Game_46"})"},
        FanOutCase{"LevelUp", [](AnalyticsMgr& a) { a.Analytics_SendEvent_LevelUp("fox", 3); },
                   R"(LevelUp {"Character":"fox","Level":3})", R"(level_raised {"hero":"fox","level_number":3})"},
        FanOutCase{"PostScore", [](AnalyticsMgr& a) { a.Analytics_SendEvent_PostScore(2, "fox", 40); },
                   R"(PostScore {"Level":2,"Character":"fox","Score":40})",
                   R"(score_posted {"points":40,"hero":"fox","level_number":2})"},
        FanOutCase{"SelectContent", [](AnalyticsMgr& a) { a.Analytics_SendEvent_SelectContent("toy", "t7"); },
                   R"(SelectContent {"Content_Type":"toy","Items_Id":"t7"})",
                   R"(content_chosen {"content_kind":"toy","content_ref":"t7"})"},
        FanOutCase{"SpendVirtualCurrency",
                   [](AnalyticsMgr& a) { a.Analytics_SendEvent_SpendVirtualCurrency("skin", "gems", 9); },
                   R"(SpendVirtualCurrency {"Item_Name":"skin","VirtualCurrencyName":"gems","Currency":9})",
                   R"(currency_spent {"item_title":"skin","currency_name":"gems","amount":9})"},
        FanOutCase{"TutorialBegin", [](AnalyticsMgr& a) { a.Analytics_SendEvent_TutorialBegin(); }, "TutorialBegin {}",
                   "tutorial_started {}"},
        FanOutCase{"TutorialComplete", [](AnalyticsMgr& a) { a.Analytics_SendEvent_TutorialComplete(); },
                   "TutorialComplete {}", "tutorial_finished {}"},
        FanOutCase{"UnlockAchievement", [](AnalyticsMgr& a) { a.Analytics_SendEvent_UnlockAchievement("calm"); },
                   R"(UnlockAchievement {"Achievement_Id":"calm"})", R"(achievement_unlocked {"achievement_ref":"calm"})"},
        FanOutCase{"LevelTimePlayOf95Seconds",
                   [](AnalyticsMgr& a) { a.Analytics_SendEvent_LevelTimePlay("Game_63", 95.0f / 60.0f); },
                   R"(Level_End {"Level_Name":"Game_63","TimePlay":1.5833333730697632})",
                   R"(level_finished {"level_title":"Game_63","outcome":"1.6"})"}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(AnalyticsMgrTest, StandardEventsAloneCheckTheServiceFirst) {
  analytics->_currentType = AnalyticsMgr::AnalyticsType::StandardEvents;
  analytics->Initilize();
  // The service check has not finished when Initilize returns, so App() stays null until a frame
  // has run.
  EXPECT_EQ(analytics->App(), nullptr);
  Frames(1);
  EXPECT_EQ(analytics->App(), &AnalyticsSystem::Get().Standard());
  analytics->Analytics_SendEvent_TutorialBegin();
  Frames(1);
  EXPECT_EQ(AnalyticsSystem::Get().Standard().Database().CountEvents(), 1);
}

class UnavailableStoreTest : public AnalyticsMgrTest {
 protected:
  // SetUp calls this after it has emptied dir and before it installs the settings. A directory
  // made earlier would be deleted again, and the store would then open normally.
  AppSettings Settings() const override {
    std::filesystem::create_directories(dir / "analytics.sqlite");  // a directory where the file should be
    return AnalyticsMgrTest::Settings();
  }
};

TEST_F(UnavailableStoreTest, AFailedCheckIsLoggedAndOnlyJoinGroupReportsItsRefusal) {
  analytics->_currentType = AnalyticsMgr::AnalyticsType::StandardEvents;
  analytics->Initilize();
  Frames(1);
  EXPECT_TRUE(Logged("Could not resolve all analytics dependencies: UnavailableOther"));
  EXPECT_EQ(analytics->App(), nullptr);
  // LevelStart must add no log line, so the size is taken after the failed check has written its
  // own.
  size_t lines = GlobalLog().Size();
  analytics->Analytics_SendEvent_LevelStart("Game_63");
  EXPECT_EQ(GlobalLog().Size(), lines);
  EXPECT_FALSE(analytics->Analytics_SendEvent_JoinGroup("g"));
  EXPECT_TRUE(Logged("analytics store unavailable"));
}

}  // namespace
}  // namespace vindra
