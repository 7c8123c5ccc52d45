// The crocodile played like a finger: teeth pushed until the bad one bites, a safe finish, the one
// new game that follows 3 s later, and the sound switch.
#include <gtest/gtest.h>

#include <set>

#include "data/GameSettingMgr.h"
#include "engine/core/GameObject.h"
#include "support/ToyScenario.h"
#include "toys/Game_50/Game_50.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Taps teeth by their place on screen and reads the outcome from the dump: tooth positions, the
// controller's fields, the jaw's pitch and the sounds. Much of it is about timing: a tooth takes
// 0.25 s to go down, a bad one bites 0.1 s after that, and a new game comes 3 s after a bite or a
// safe finish. The waits are chosen to fall between those moments, so changing one may move a
// check to the wrong side of an event.
constexpr int kTeeth = 10;

std::string ToothPath(int index) { return "Crocodile/Tooth_" + std::to_string(index + 1); }

class CrocodileScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_50Toy()));
    Script("wait 2.5");
  }
  static const ordered_json& Croc(const ordered_json& dump) { return Fields(dump, "Crocodile", "CrocodileController"); }
  static float JawPitch(const ordered_json& dump) { return Object(dump, "Crocodile/Head")["rotation"][0].get<float>(); }
  // Positions are compared exactly, so a tooth on its way is neither up nor down.
  static bool Up(const ordered_json& dump, int tooth) {
    return Object(dump, ToothPath(tooth))["position"] == Fields(dump, ToothPath(tooth), "Tooth")["defaultState"];
  }
  static bool Down(const ordered_json& dump, int tooth) {
    return Object(dump, ToothPath(tooth))["position"] == Fields(dump, ToothPath(tooth), "Tooth")["activeState"];
  }
  // The draw changes with each game, so the index holds only until the next reset. If no tooth is
  // marked, the test is failed but 0 is returned, which keeps the callers' paths valid.
  int BadTooth() {
    const ordered_json dump = Dump();
    for (int i = 0; i < kTeeth; ++i)
      if (Fields(dump, ToothPath(i), "Tooth")["isfalse"] == true) return i;
    ADD_FAILURE() << "no bad tooth";
    return 0;
  }
  // A tap near the tooth's tip, where it shows above its neighbours.
  void Push(int tooth) {
    const Transform& t = Live(ToothPath(tooth)).transform();
    Script("tap " + ScriptPointOf(t.Position() + t.Forward() * 1.0f));
  }
  // Every good tooth once, each given time to go down.
  void PushEveryGoodTooth() {
    const int bad = BadTooth();
    for (int i = 0; i < kTeeth; ++i)
      if (i != bad) {
        Push(i);
        Script("wait 0.3");
      }
  }
};

TEST_F(CrocodileScenario, TheBadToothBitesOnceWhenItHasGoneDownAndANewGameFollowsThreeSecondsLater) {
  const int bad = BadTooth();
  // Wraps round the ten teeth and can never be the bad one: with bad at 8, good is 1.
  const int good = (bad + 3) % kTeeth;
  Push(good);
  Script("wait 0.4");
  EXPECT_TRUE(Down(Dump(), good));
  // numberTouch counts the good teeth still up: nine at the start, eight after this push.
  EXPECT_EQ(Croc(Dump())["numberTouch"], kTeeth - 2);

  Push(bad);
  Script("frames 1");
  Push(bad);  // again, within its 0.25 s push
  // At 60 frames a second a 0.25 s push is 15 frames, so the tooth has just arrived here and the
  // bite, 6 frames later, has not come.
  Script("frames 14");
  ordered_json dump = Dump();
  EXPECT_EQ(Croc(dump)["isComplete"], true);
  EXPECT_EQ(CountSounds(dump, "croc_tooth"), 2u) << "the tooth sounds as it arrives";
  EXPECT_EQ(CountSounds(dump, "croc_bite"), 0u);
  Script("frames 8");
  dump = Dump();
  EXPECT_NEAR(JawPitch(dump), 10, 1e-3f) << "shut";
  EXPECT_EQ(CountSounds(dump, "croc_bite"), 1u) << "0.1 s later, once";
  // Leaves time for a bite from the second push, had it started one of its own.
  Script("frames 10");
  EXPECT_EQ(CountSounds(Dump(), "croc_bite"), 1u) << "the second push bites no more";

  Push(good);  // input is off while bitten
  Script("wait 2.8");
  dump = Dump();
  EXPECT_EQ(Croc(dump)["isComplete"], false) << "a new game 3 s after the bite";
  EXPECT_NEAR(JawPitch(dump), 42, 1e-3f);
  for (int i = 0; i < kTeeth; ++i) EXPECT_TRUE(Up(dump, i)) << "tooth " << i + 1;
  EXPECT_EQ(Croc(dump)["numberTouch"], kTeeth - 1);
  EXPECT_EQ(Croc(dump)["newGamePending"], false);
}

TEST_F(CrocodileScenario, ASafeFinishAndEveryPushAfterItScheduleOneNewGame) {
  PushEveryGoodTooth();
  ordered_json dump = Dump();
  EXPECT_EQ(Croc(dump)["numberTouch"], 0);
  EXPECT_EQ(Croc(dump)["isComplete"], false);
  EXPECT_EQ(CountSounds(dump, "croc_bite"), 0u);
  const int bad = BadTooth();
  // These pushes land about 0.3 s and 0.6 s after the last good one. Had each set its own timer, a
  // reset would fall within the 3 s wait at the end and stand the last pushed tooth up again.
  Push((bad + 1) % kTeeth);  // good teeth pushed again while the new game waits
  Script("wait 0.3");
  Push((bad + 2) % kTeeth);
  Script("wait 2.8");
  dump = Dump();
  EXPECT_EQ(Croc(dump)["numberTouch"], kTeeth - 1) << "the new game has begun";
  const int next = BadTooth();
  Push((next + 1) % kTeeth);
  Script("wait 3");
  dump = Dump();
  EXPECT_TRUE(Down(dump, (next + 1) % kTeeth)) << "no second reset cut into the new game";
  EXPECT_EQ(Croc(dump)["numberTouch"], kTeeth - 2);
}

TEST_F(CrocodileScenario, ABadToothDuringTheWaitStillBitesAndTheNewGameWaitsForTheBite) {
  PushEveryGoodTooth();
  Script("wait 1");
  Push(BadTooth());
  Script("wait 0.4");
  EXPECT_EQ(CountSounds(Dump(), "croc_bite"), 1u);
  // About 3.7 s after the last good push, so a reset timed from the safe finish would already have
  // cleared isComplete.
  Script("wait 2");
  EXPECT_EQ(Croc(Dump())["isComplete"], true) << "3 s after the bite, not after the safe finish";
  Script("wait 1");
  EXPECT_EQ(Croc(Dump())["isComplete"], false);
}

TEST_F(CrocodileScenario, AToothStillGoingDownWhenTheGameResetsStandsUpInTheNewGame) {
  PushEveryGoodTooth();
  // Brings the time to about 3.1 s after the last push. The reset is due near 3.25 s and the bad
  // tooth would arrive near 3.35 s, so the reset catches it halfway.
  Script("wait 2.8");
  const int bad = BadTooth();
  Push(bad);  // its push is under way when the new game comes
  Script("wait 0.5");
  const ordered_json dump = Dump();
  EXPECT_EQ(Croc(dump)["isComplete"], false);
  EXPECT_EQ(CountSounds(dump, "croc_bite"), 0u);
  for (int i = 0; i < kTeeth; ++i) EXPECT_TRUE(Up(dump, i)) << "tooth " << i + 1;
}

TEST_F(CrocodileScenario, WithSoundOffNeitherClipPlays) {
  Script("click btn_Sound\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  Push((BadTooth() + 1) % kTeeth);
  Script("wait 0.4");
  Push(BadTooth());
  Script("wait 0.6");
  const ordered_json dump = Dump();
  // The bite did happen, so the empty sound list comes from the switch and not from a missed tap.
  EXPECT_EQ(Croc(dump)["isComplete"], true);
  EXPECT_EQ(dump["sounds"].size(), 0u);
}

TEST_F(CrocodileScenario, EveryGameDrawsItsBadToothAnew) {
  std::set<int> seen;
  for (int game = 0; game < 8; ++game) {
    seen.insert(BadTooth());
    Push(BadTooth());
    // Covers the push, the bite and the 3 s pause, about 3.35 s together, so the next round reads
    // a new draw.
    Script("wait 3.5");
  }
  // Were the draws even and independent, eight games would show two or fewer different teeth only
  // about once in 8,700 runs.
  EXPECT_GT(seen.size(), 2u);
}

}  // namespace
}  // namespace vindra
