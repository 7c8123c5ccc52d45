// The whole journey through the shell, driven like a finger: boot, home, a toy and back, the
// overlay's switches, the rate invitation over several runs, and quitting.
#include <gtest/gtest.h>

#include <ctime>
#include <fstream>
#include <functional>

#include "toys/Sandbox/SandboxScene.h"
#include "core/LoadingSceneMgr.h"
#include "data/GameSettingMgr.h"
#include "engine/core/GameObject.h"
#include "engine/headless/ObjectPaths.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/WidgetKit.h"
#include "services/AdsControl.h"
#include "support/ToyScenario.h"
#include "ui/ButtonIcon.h"
#include "ui/ButtonUI.h"
#include "ui/UIMain.h"

namespace vindra {
namespace {

using Json = nlohmann::ordered_json;

// Drives a booted shell with short scripts of waits, taps and scene waits, then judges the result
// from a JSON dump of objects, stored preferences, analytics, ads and notifications. NoAds goes
// before Boot wherever it is used, and scripts that tap the home menu first let the loading screen
// and the 4 s splash pass. Boot may be repeated inside one test: the stored player document
// carries over from run to run, while the analytics start empty, so looped cases can compare exact
// counts. Helpers that read the dump take a missing object as inactive or blank instead of
// failing.
class ShellJourneyTest : public test::ToyScenario {
 protected:
  static ToyEntry TestToy() { return {{"TestToy", "Test Toy", Hex(0xa8e6cf), nullptr}, BuildSandboxScene}; }
  void Boot() { BootShell({TestToy()}); }
  // No interstitial can fill: toy launches continue at once.
  void NoAds() { std::ofstream(dataDir / "settings.json") << R"({"ads": {"fillRate": 0}})"; }
  // A path that is not in the dump counts as inactive, so a false result covers both a hidden
  // object and one that does not exist.
  static bool Active(const Json& dump, const std::string& path) {
    const Json& o = Object(dump, path);
    return !o.is_null() && o["active"].get<bool>();
  }
  // An object without a Text gives an empty string, so comparing with a real label fails cleanly
  // instead of throwing on a null field.
  static std::string Label(const Json& dump, const std::string& path) {
    const Json& f = Fields(dump, path, "Text");
    return f.is_null() ? "" : f["text"].get<std::string>();
  }
  // The player data is itself JSON kept as one string under a single preference key. Tests search
  // it for fragments, so the order of its keys and the absence of spaces matter to them.
  static std::string StoredDocument(const Json& dump) { return dump["prefs"]["DataPlayer"].get<std::string>(); }
  static int CountEvents(const Json& dump, const std::string& event) {
    int n = 0;
    for (const Json& e : dump["analytics"]) n += e["event"] == event;
    return n;
  }
  std::string CurrentScene() { return engine().scenes.ActiveScene().Name(); }
  // Needs the full path of an active card, and gives null when the card is missing or hidden, for
  // instance once another scene has replaced the menu.
  ButtonUI* TestToyCard() {
    std::string error;
    GameObject* card = FindActiveByPath(engine().scenes, "MenuCanvas/ToyArea/Viewport/Content/TestToy", error);
    return card ? card->GetComponent<ButtonUI>() : nullptr;
  }
  static bool BannerVisible(const Json& dump) {
    const Json& banner = dump["ads"]["banner"];
    return !banner.is_null() && banner["visible"].get<bool>();
  }
  // The last Level_End wins, and -1 means none was reported, a value no expected play time comes
  // near.
  static double MinutesReported(const Json& dump) {
    double minutes = -1;
    for (const Json& e : dump["analytics"])
      if (e["event"] == "Level_End") minutes = e["parameters"]["TimePlay"].get<double>();
    return minutes;
  }
};

TEST_F(ShellJourneyTest, BootShowsTheSplashAndFillsTheBarToTheHomeMenu) {
  Boot();
  // The two snapshots and the final dump fall on either side of two deadlines: after 2 frames the
  // bar has just started, after about 3 s loading is over but the splash is not, and after about
  // 4.1 s the splash has passed its 4 s.
  Script("frames 2\nsnapshot loading\nwait 3\nsnapshot home\nwait 1.1");
  Json dump = Dump();
  const Json& loading = dump["snapshots"]["loading"];
  EXPECT_EQ(Label(loading, "BootMgr/LoadingCanvas/LoadingScreen/progressLB"), "10%");
  EXPECT_TRUE(Active(loading, "BootMgr/LoadingCanvas/LoadingScreen"));
  const Json& home = dump["snapshots"]["home"];
  EXPECT_EQ(Label(home, "BootMgr/LoadingCanvas/LoadingScreen/progressLB"), "100%");
  EXPECT_FALSE(Active(home, "BootMgr/LoadingCanvas/LoadingScreen"));
  EXPECT_TRUE(Active(home, "BootMgr/SplashCanvas/UISplash"));  // covers the first 4 s
  EXPECT_FALSE(Active(dump, "BootMgr/SplashCanvas/UISplash"));
  // A load by name does not write this line, so a count of one also shows that the start-up load
  // went by number.
  EXPECT_EQ(GlobalLog().Count("Loading Scene Complete!"), 1u);
  EXPECT_EQ(home["scene"]["name"], "Home");
  EXPECT_TRUE(Active(home, "BootMgr/ViewCanvas/StartView"));
  EXPECT_TRUE(Active(home, "MenuCanvas/ToyArea/Viewport/Content/TestToy"));
}

TEST_F(ShellJourneyTest, AToyOpensBehindAnInterstitialThatMustBeClosed) {
  Boot();
  Script("wait 6\nclick TestToy\nframes 2");
  EXPECT_TRUE(Active(Dump(), "BootMgr/AdCanvas/AdInterstitial"));
  // The tap alone changes nothing but the ad: the scene load is held back until btn_Close is
  // clicked below.
  EXPECT_EQ(CurrentScene(), "Home");
  Script("click btn_Close\nwaitscene TestToy 5");
  Json dump = Dump();
  EXPECT_EQ(CurrentScene(), "TestToy");
  EXPECT_TRUE(Active(dump, "BootMgr/ViewCanvas/PlayView"));
  EXPECT_FALSE(Active(dump, "BootMgr/ViewCanvas/StartView"));
  EXPECT_EQ(CountEvents(dump, "level_started"), 1);
  EXPECT_EQ(CountEvents(dump, "LevelStart"), 1);  // both services hear every event
  EXPECT_EQ(GameSettingMgr::Instance()->NameLevelPlay(), "TestToy");
}

TEST_F(ShellJourneyTest, WithNoAdToShowTheToyOpensAtOnce) {
  // With a fill rate of 0 there is no btn_Close to click, so the script goes straight from the tap
  // to waiting for the scene.
  NoAds();
  Boot();
  Script("wait 6\nclick TestToy\nwaitscene TestToy 5");
  EXPECT_EQ(CurrentScene(), "TestToy");
  EXPECT_FALSE(Active(Dump(), "BootMgr/AdCanvas/AdInterstitial"));
}

TEST_F(ShellJourneyTest, OverlaySwitchesSaveTheFlagsUpdateTheIconsAndAnnounceSound) {
  NoAds();
  Boot();
  Script("wait 6\nclick TestToy\nwaitscene TestToy 5\nwait 1");
  int announced = 0;
  bool soundDuringCallback = false;
  // The callback holds references to the two locals above, so it must not be called after this
  // test body has ended.
  GameSettingMgr::Instance()->OnSoundChange.push_back([&] {
    ++announced;
    soundDuringCallback = GameSettingMgr::Instance()->IsSoundOn();
  });
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  Json off = Dump();
  // The fragment matches only when both flags are off and stand next to each other in this order.
  EXPECT_NE(StoredDocument(off).find(R"("vibrate":false,"sound":false)"), std::string::npos) << StoredDocument(off);
  EXPECT_EQ(Fields(off, "BootMgr/ViewCanvas/PlayView/btn_Sound/icon_btn_Sound", "UiImage")["sprite"], "sound_off");
  EXPECT_EQ(Fields(off, "BootMgr/ViewCanvas/PlayView/btn_Vibration/icon_btn_Vibration", "UiImage")["sprite"],
            "vibration_off");
  // This has to be read before the next click. Switching sound off runs the callback while
  // IsSoundOn is still true; switching it on again would run it with false and overwrite the
  // variable.
  EXPECT_TRUE(soundDuringCallback);  // the old value while callbacks run
  Script("click btn_Sound\nframes 1");
  // Three switches were pressed but only the two presses of btn_Sound are announced; btn_Vibration
  // is silent.
  EXPECT_EQ(announced, 2);
  EXPECT_NE(StoredDocument(Dump()).find(R"("sound":true)"), std::string::npos);
}

TEST_F(ShellJourneyTest, GoingHomeReportsTheMinutesPlayed) {
  NoAds();
  Boot();
  Script("wait 6\nclick TestToy\nwaitscene TestToy 5\nwait 90\nclick btn_Home\nwaitscene Home 5\nwait 1");
  Json dump = Dump();
  double minutes = -1;
  for (const Json& e : dump["analytics"])
    if (e["event"] == "Level_End") minutes = e["parameters"]["TimePlay"].get<double>();
  // 90 s is 1.5 minutes, and the margin of 0.02 minutes leaves 1.2 s for the frames around the
  // clicks.
  EXPECT_NEAR(minutes, 1.5, 0.02);  // 90 s and a few frames of clicking
  bool standardReported = false;
  // The other service receives the play time as text, so the match is exact: the few extra frames
  // must not show up in the digits.
  for (const Json& e : dump["analytics"])
    standardReported |= e["event"] == "level_finished" && e["parameters"]["outcome"] == "1.5";
  EXPECT_TRUE(standardReported);
  EXPECT_EQ(CurrentScene(), "Home");
  EXPECT_TRUE(Active(dump, "BootMgr/ViewCanvas/StartView"));
  EXPECT_FALSE(Active(dump, "BootMgr/ViewCanvas/PlayView"));
}

TEST_F(ShellJourneyTest, RateInvitationOnEveryOtherRunAndQuittingCountsRuns) {
  // One settings file serves all three boots below; the round trip has no step that closes an ad,
  // so it relies on this.
  NoAds();
  const std::string roundTrip = "wait 6\nclick TestToy\nwaitscene TestToy 5\nclick btn_Home\nwaitscene Home 5\nwait 1\n";
  std::vector<bool> invited;
  for (int run = 0; run < 3; ++run) {
    Boot();
    Script(roundTrip);
    // Taken after the return home and before quitting, because the quit moves seasonumber on for
    // the next run.
    invited.push_back(Active(Dump(), "BootMgr/DialogCanvas/Dialog_Rate"));
    Script("quit");
  }
  // An even seasonumber invites and an odd one does not. Each quit adds one, so the three runs
  // start at 0, 1 and 2 and the stored document ends at 3.
  EXPECT_EQ(invited, (std::vector<bool>{true, false, true}));  // seasonumber 0, 1, 2
  std::string document = StoredDocument(Dump());
  EXPECT_NE(document.find(R"("isfirstplay":false)"), std::string::npos);
  EXPECT_NE(document.find(R"("seasonumber":3)"), std::string::npos) << document;
}

TEST_F(ShellJourneyTest, TheRateButtonSavesTheFlagOpensTheStoreAndAlwaysInvitesAgain) {
  NoAds();
  Boot();
  // Rating does not close the dialog by itself here: btn_Hide is clicked next, and the half second
  // lets it shrink away before the quit and the check that it is inactive.
  Script("wait 6\nclick TestToy\nwaitscene TestToy 5\nclick btn_Home\nwaitscene Home 5\nwait 1\n"
         "click Dialog_Rate/btn_Rate\nframes 1\nclick Dialog_Rate/btn_Hide\nwait 0.5\nquit");
  Json dump = Dump();
  EXPECT_NE(StoredDocument(dump).find(R"("israte":true)"), std::string::npos);
  ASSERT_EQ(dump["urls"].size(), 1u);
  EXPECT_EQ(dump["urls"][0], "market://details?id=com.vindra.vindra3d");
  EXPECT_FALSE(Active(dump, "BootMgr/DialogCanvas/Dialog_Rate"));
  Boot();  // seasonumber 1 now, but a player who rated is always asked
  Script("wait 6\nclick TestToy\nwaitscene TestToy 5\nclick btn_Home\nwaitscene Home 5\nwait 1");
  // Without the stored israte flag this run would be the odd one that skips the invitation, so the
  // dialog can only come from the flag.
  EXPECT_TRUE(Active(Dump(), "BootMgr/DialogCanvas/Dialog_Rate"));
}

TEST_F(ShellJourneyTest, QuitSchedulesTheDailyReminder) {
  Boot();
  Script("wait 5\nquit");
  Json dump = Dump();
  ASSERT_EQ(dump["notifications"].size(), 1u);
  const Json& n = dump["notifications"][0];
  EXPECT_EQ(n["channel"], "daily_notify");
  EXPECT_EQ(n["title"], "Vindra 3D");
  EXPECT_EQ(n["repeatIntervalSeconds"], 86400);
  // The fire time is text like 2024-03-05T19:00:00, where the two characters from position 11 are
  // the hour, here 19.
  int hour = std::stoi(n["fireTime"].get<std::string>().substr(11, 2));
  EXPECT_GE(hour, 18);
  EXPECT_LE(hour, 21);
}

TEST_F(ShellJourneyTest, TheSplashAndTheLoadingScreenSwallowTapsOnToyCards) {
  const std::string splash = "BootMgr/SplashCanvas/UISplash", loading = "BootMgr/LoadingCanvas/LoadingScreen";
  struct Case {
    std::string cover, other;
    // Brings the shell to the moment when `cover` is up and `other` is down.
    std::function<void()> raise;
  };
  const Case cases[] = {
      {splash, loading, [&] { Script("wait 3"); }},  // the start-up load is done, the splash not yet
      {loading, splash, [&] {
         Script("wait 6");
         // The splash is long gone after 6 s, so this load raises the loading screen alone, and 5
         // frames later its half-second fill is still running.
         LoadingSceneMgr::Instance()->LoadSceneByIndex(1);
         Script("frames 5");
       }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.cover);
    NoAds();
    Boot();
    c.raise();
    Json covered = Dump();
    ASSERT_TRUE(Active(covered, c.cover));
    // With the other cover down, a swallowed tap can be put down to the one under test.
    ASSERT_FALSE(Active(covered, c.other));
    Script("click TestToy\nframes 2");
    Json after = Dump();
    // With no ad to wait for, a tap that got through would already have reported its start within
    // these 2 frames.
    EXPECT_EQ(CountEvents(after, "LevelStart"), 0);
    EXPECT_FALSE(Active(after, "BootMgr/ViewCanvas/PlayView"));
    Script("wait 4\nclick TestToy\nframes 2");  // the cover is gone: the same tap launches
    EXPECT_EQ(CountEvents(Dump(), "LevelStart"), 1);
  }
}

// Every way of changing scene from the home menu waits for the interstitial; only the toy card
// also brings up the overlay and reports the start.
TEST_F(ShellJourneyTest, HomeMenuLaunchersWaitForTheInterstitialThenLoadByNameOrNumber) {
  // Builds a launcher on its own canvas and presses it. The field that is not to be used holds -1,
  // as a number or as text, and both fields are set before the first frame runs.
  auto iconButton = [this](int number, std::string name) {
    Canvas* canvas = CreateCanvas("IconCanvas", 30);
    Button* button = MakeButton("btn_Icon", canvas->transform(), {{0.5f, 0.5f}, {0.5f, 0.5f}, {0, 0}, {200, 120}},
                                Colors::white);
    auto* icon = button->gameObject().AddComponent<ButtonIcon>();
    icon->btn_Scene = button;
    icon->numberSceneChange = number;
    icon->nameSceneChange = std::move(name);
    Script("frames 1\nclick btn_Icon");
  };
  struct Case {
    const char* launcher;
    // `byName` predicts that no completion line is logged; `opensToy` predicts that PlayView
    // replaces StartView and LevelStart is reported.
    bool byName, opensToy;
    std::function<void()> press;
  };
  const Case cases[] = {
      {"card with no scene number", true, true,
       [&] {
         ButtonUI* card = TestToyCard();
         // A failed ASSERT leaves only this lambda, not the test; the case then stops at the check
         // for the interstitial, since nothing was clicked.
         ASSERT_NE(card, nullptr);
         // A card normally loads by its number. With -1 it falls back to its name, which shows in
         // the missing completion line.
         card->numberScene = -1;
         Script("click TestToy");
       }},
      {"icon by name", true, false, [&] { iconButton(-1, "TestToy"); }},
      {"icon by number", false, false, [&] { iconButton(engine().scenes.IndexOf("TestToy"), "-1"); }},
      {"Func_Load_Scene(card)", false, false, [&] { UIMain::Instance()->Func_Load_Scene(TestToyCard()); }},
      {"Func_Load_Scene(name)", true, false, [&] { UIMain::Instance()->Func_Load_Scene(std::string("TestToy")); }},
  };
  for (const Case& c : cases) {
    SCOPED_TRACE(c.launcher);
    Boot();
    Script("wait 6");
    // Counted after the boot because the start-up load logs the same line; only the difference
    // belongs to the launcher.
    size_t completions = GlobalLog().Count("Loading Scene Complete!");
    c.press();
    Script("frames 2");
    ASSERT_TRUE(Active(Dump(), "BootMgr/AdCanvas/AdInterstitial"));
    EXPECT_EQ(CurrentScene(), "Home");
    // The extra second lets the views finish their cross-fade before their active flags are
    // compared.
    Script("click btn_Close\nwaitscene TestToy 5\nwait 1");
    Json dump = Dump();
    EXPECT_EQ(CurrentScene(), "TestToy");
    EXPECT_EQ(GlobalLog().Count("Loading Scene Complete!"), completions + (c.byName ? 0 : 1));
    EXPECT_EQ(Active(dump, "BootMgr/ViewCanvas/PlayView"), c.opensToy);
    EXPECT_EQ(Active(dump, "BootMgr/ViewCanvas/StartView"), !c.opensToy);
    EXPECT_EQ(CountEvents(dump, "LevelStart"), c.opensToy ? 1 : 0);
  }
}

TEST_F(ShellJourneyTest, TheHeartBouncesOnPressAndPopsOnlyWithSoundOn) {
  const std::string heart = "MenuCanvas/ToyArea/btn_Heart";
  for (bool soundOn : {true, false}) {
    SCOPED_TRACE(soundOn ? "sound on" : "sound off");
    NoAds();
    Boot();
    Script("wait 6");
    // Set outright in both passes, so the result does not depend on what an earlier run stored.
    GameSettingMgr::Instance()->SetIsSoundOn(soundOn);
    size_t pops = CountSounds(Dump(), "bubble_pop");
    Script("click " + heart + "\nframes 1");
    Json dump = Dump();
    const Json& animator = Fields(dump, heart, "Animator");
    ASSERT_FALSE(animator.is_null());
    EXPECT_EQ(animator["lastTrigger"], "pingpong");
    EXPECT_EQ(animator["triggerCount"], 1);
    // The animation is triggered in both passes; only the sound follows the flag, so the
    // difference is 1 with sound on and 0 with it off.
    EXPECT_EQ(CountSounds(dump, "bubble_pop") - pops, soundOn ? 1u : 0u);
  }
}

TEST_F(ShellJourneyTest, TheBannerGoesOnlyOnceTheOverlayHasFadedOut) {
  NoAds();
  Boot();
  Script("wait 6\nclick TestToy\nwaitscene TestToy 5\nwait 1");
  AdsControl::Instance()->Show_Banner_OnGame();
  Script("frames 1");
  ASSERT_TRUE(BannerVisible(Dump()));
  // At 60 frames a second 24 frames are 0.4 s, inside the fade, and the 12 more below make 0.6 s,
  // just past it.
  Script("click btn_Home\nframes 24");  // the overlay's 0.5 s fade-out is still running
  EXPECT_TRUE(BannerVisible(Dump()));
  Script("frames 12");
  Json dump = Dump();
  EXPECT_FALSE(BannerVisible(dump));
  EXPECT_FALSE(Active(dump, "BootMgr/ViewCanvas/PlayView"));
}

// The play clock starts when the launch interstitial closes and stops when the home one closes.
TEST_F(ShellJourneyTest, PlayTimeRunsFromTheInterstitialsCloseToTheNextOnesClose) {
  Boot();
  Script("wait 6\nclick TestToy\nframes 2");
  ASSERT_TRUE(Active(Dump(), "BootMgr/AdCanvas/AdInterstitial"));
  // The two waits put over 60 s between the ads, well beyond the 30 s pacing, so the second one is
  // sure to be allowed.
  Script("wait 20\nclick btn_Close\nwaitscene TestToy 5\nwait 40\nclick btn_Home\nframes 2");
  ASSERT_TRUE(Active(Dump(), "BootMgr/AdCanvas/AdInterstitial"));  // paced 30 s after the first
  Script("wait 10\nclick btn_Close\nwaitscene Home 5\nwait 1");
  // 40 s in the toy and 10 s in the second ad, plus the toy's loading and a few frames of taps.
  EXPECT_NEAR(MinutesReported(Dump()), 50.6 / 60, 0.01);
}

TEST_F(ShellJourneyTest, TheReminderIsForAnEveningHourOfTodayWhateverTheHourOfTheQuit) {
  // One time before the evening hours, one just after them and one 30 s before midnight, where a
  // slip into the next day would show.
  for (const char* now : {"2024-03-05T09:15:00", "2024-03-05T22:00:00", "2024-03-05T23:59:30"}) {
    SCOPED_TRACE(now);
    Boot();
    std::tm local{};
    ASSERT_NE(strptime(now, "%Y-%m-%dT%H:%M:%S", &local), nullptr);
    // strptime does not settle daylight saving time; -1 makes mktime work it out for that date, so
    // the hour survives the conversion.
    local.tm_isdst = -1;
    engine().application.fixedNow = std::mktime(&local);
    Script("wait 1\nquit");
    Json dump = Dump();
    ASSERT_EQ(dump["notifications"].size(), 1u);  // the channel is made afresh at every quit
    const Json& n = dump["notifications"][0];
    std::string fire = n["fireTime"].get<std::string>();
    EXPECT_EQ(fire.substr(0, 11), "2024-03-05T");  // today, even when that hour has passed
    int hour = std::stoi(fire.substr(11, 2));
    EXPECT_GE(hour, 18);
    EXPECT_LE(hour, 21);
    // The rest of the text after the hour: the reminder is set for a full hour, whatever the
    // minutes and seconds of the quit.
    EXPECT_EQ(fire.substr(13), ":00:00");
    EXPECT_EQ(n["repeatIntervalSeconds"], 86400);
  }
}

}  // namespace
}  // namespace vindra
