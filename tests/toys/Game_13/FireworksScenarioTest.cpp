// The fireworks toy played with a finger: the fuse under a held finger, one firework a release,
// cleared 5 s later, with its bang and tap; the listener volume following the sound switch inside
// the toy and given back when it closes; no bang when the toy opens with sound off.
#include <gtest/gtest.h>

#include <set>

#include "data/GameSettingMgr.h"
#include "support/ToyScenario.h"
#include "toys/Game_13/Game_13.h"
#include "toys/Kit/ToyScene.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

// Another toy to switch sound on in: a bare stage.
ToyEntry OtherToy() { return {{"OtherToy", "Other Toy", Hex(0xa8e6cf), nullptr}, [](Scene&) { MakeToyStage(); }}; }

class FireworksScenario : public test::ToyScenario {
 protected:
  void OpenFireworks() {
    ASSERT_TRUE(Open(Game_13Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
  }
  static std::vector<ordered_json> Fireworks(const ordered_json& dump) {
    std::vector<ordered_json> fireworks;
    for (const auto& object : dump["objects"])
      if (const std::string path = object["path"]; path.rfind("Firework_", 0) == 0 && path.find('/') == std::string::npos)
        fireworks.push_back(object);
    return fireworks;
  }
  static const ordered_json& Fuse(const ordered_json& dump) { return Object(dump, "MiniFirework"); }
  static bool FuseLit(const ordered_json& dump) { return Fuse(dump)["fields"]["ParticleSystem"]["playing"]; }
  static float Listener(const ordered_json& dump) { return dump["listenerVolume"].get<float>(); }
  static size_t Bangs(const ordered_json& dump) { return CountSounds(dump, "firework_bang"); }
  static size_t Taps(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }
  static vec2 World(float x, float y) { return {(x * 720 - 360) / 100, (640 - y * 1280) / 100}; }
  static void ExpectAt(const ordered_json& object, vec2 world, float z) {
    EXPECT_NEAR(object["position"][0].get<float>(), world.x, 1e-3f);
    EXPECT_NEAR(object["position"][1].get<float>(), world.y, 1e-3f);
    EXPECT_EQ(object["position"][2].get<float>(), z);
  }
};

TEST_F(FireworksScenario, TheFuseFollowsTheFingerAndAReleaseBurstsOneFireworkThereForFiveSeconds) {
  OpenFireworks();
  Script("down 0.3 0.6\nwait 0.3\nmove 0.6 0.35\nframes 1\nsnapshot held\nup\nframes 1\nsnapshot burst\nwait 5");
  const ordered_json dump = Dump();
  const ordered_json& held = dump["snapshots"]["held"];
  const ordered_json& burst = dump["snapshots"]["burst"];
  EXPECT_TRUE(FuseLit(held));
  ExpectAt(Fuse(held), World(0.6f, 0.35f), 1);
  EXPECT_TRUE(Fireworks(held).empty());
  EXPECT_FALSE(FuseLit(burst));
  ASSERT_EQ(Fireworks(burst).size(), 1u);
  ExpectAt(Fireworks(burst)[0], World(0.6f, 0.35f), 2);
  EXPECT_EQ(Bangs(burst), 1u);
  EXPECT_EQ(Taps(burst), 1u);
  EXPECT_TRUE(Fireworks(dump).empty()) << "cleared 5 s after its burst";
  EXPECT_EQ(Bangs(dump), 1u);
}

// A press and release in one frame lights and puts out the fuse at once and bursts where it was.
TEST_F(FireworksScenario, ATapBurstsAFireworkAtTheTap) {
  OpenFireworks();
  Script("tap 0.7 0.3\nframes 1\ntap 0.2 0.5\nframes 1");
  const ordered_json dump = Dump();
  ASSERT_EQ(Fireworks(dump).size(), 2u);
  ExpectAt(Fireworks(dump)[1], World(0.2f, 0.5f), 2);
  ExpectAt(Fuse(dump), World(0.2f, 0.5f), 1);
  EXPECT_FALSE(FuseLit(dump));
  EXPECT_EQ(Bangs(dump), 2u);
}

// Inside the toy the listener follows the switch (its handler reads the value from before the
// switch); going home gives the app its volume back, so sound switched on in another toy is heard.
TEST_F(FireworksScenario, SoundOffHereThenHomeThenOnInAnotherToyLeavesTheListenerAtOne) {
  BootShell({Game_13Toy(), OtherToy()});
  ASSERT_TRUE(Session().OpenScene("Game_13"));
  Script("wait 2.5\nclick btn_Sound\nframes 1\nsnapshot off\nclick btn_Sound\nframes 1\nsnapshot on\nclick btn_Sound\n"
         "frames 1\nclick btn_Home\nwait 1\nclick btn_Close\nwaitscene 1 10\nwait 1\nsnapshot home\nclick OtherToy\n"
         "waitscene OtherToy 10\nwait 1\nclick btn_Sound\nframes 1");
  const ordered_json dump = Dump();
  EXPECT_EQ(Listener(dump["snapshots"]["off"]), 0);
  EXPECT_EQ(Listener(dump["snapshots"]["on"]), 1);
  EXPECT_EQ(Listener(dump["snapshots"]["home"]), 1) << "given back when the toy closed";
  EXPECT_EQ(dump["scene"]["name"], "OtherToy");
  EXPECT_TRUE(GameSettingMgr::Instance()->IsSoundOn());
  EXPECT_EQ(Listener(dump), 1);
  EXPECT_TRUE(dump["timeouts"].empty());
}

TEST_F(FireworksScenario, OpenedWithSoundOffTheToyIsSilentButStillTaps) {
  BootShell({Game_13Toy()});
  Script("waitscene 1");
  GameSettingMgr::Instance()->SetIsSoundOn(false);
  ASSERT_TRUE(Session().OpenScene("Game_13"));
  Script("wait 2.5\ndown 0.5 0.4\nwait 0.5\nup\nframes 1");
  const ordered_json dump = Dump();
  EXPECT_EQ(Fireworks(dump).size(), 1u);
  EXPECT_EQ(Bangs(dump), 0u);
  EXPECT_EQ(Taps(dump), 1u);
  EXPECT_EQ(Listener(dump), 0);
  for (const auto& sound : dump["sounds"])
    EXPECT_TRUE(sound["clip"] != "fuse_fizz" || sound["muted"]) << sound.dump();
}

TEST_F(FireworksScenario, WithVibrationOffABurstGivesNoTap) {
  OpenFireworks();
  Script("click btn_Vibration\nframes 1\ntap 0.5 0.5\nframes 1");
  const ordered_json dump = Dump();
  EXPECT_EQ(Fireworks(dump).size(), 2u) << "the button's own release bursts one too";
  EXPECT_EQ(Taps(dump), 0u) << "the switch goes off before the toy sees the button's release";
}

// Every template bursts, each spent before it is cleared, and a burst's stars never pile up.
TEST_F(FireworksScenario, ManyBurstsComeFromEveryTemplateAndAreAllCleared) {
  OpenFireworks();
  std::string taps;
  for (int i = 0; i < 40; ++i) taps += "tap 0." + std::to_string(2 + i % 6) + " 0." + std::to_string(2 + i % 5) + "\nwait 0.1\n";
  Script(taps + "snapshot busy\nwait 5.5");
  const ordered_json dump = Dump();
  std::set<std::string> kinds;
  for (const ordered_json& firework : Fireworks(dump["snapshots"]["busy"])) {
    const std::string path = firework["path"];
    kinds.insert(path.substr(0, path.find('[')));  // a later sibling of one name is "Name[1]"
  }
  EXPECT_EQ(kinds.size(), 5u);
  EXPECT_TRUE(Fireworks(dump).empty());
}

TEST_F(FireworksScenario, OpensFromItsCard) {
  ASSERT_TRUE(OpenFromItsCard(Game_13Toy()));
  Script("wait 0.5\ntap 0.5 0.5\nframes 1");
  EXPECT_EQ(Fireworks(Dump()).size(), 1u);
}

}  // namespace
}  // namespace vindra
