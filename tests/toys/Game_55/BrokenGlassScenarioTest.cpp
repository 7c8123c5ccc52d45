// The broken-glass toy played with a finger: a crack under it with a sound and a tap, the cool-down
// of a held finger, cracks fading into the pool and coming back opaque, the settings, leaving the
// toy while cracks fade, and the window clear of the overlay and the banner.
#include <gtest/gtest.h>

#include <cmath>

#include "engine/core/Objects.h"
#include "support/ScreenShapes.h"
#include "support/ToyScenario.h"
#include "toys/Game_55/BrokenGlassController.h"
#include "toys/Game_55/Game_55.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class BrokenGlassScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_55Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
  }
  static const ordered_json& Controller(const ordered_json& dump) {
    return Fields(dump, "BrokenGlassController", "BrokenGlassController");
  }
  // The cracks made so far, pooled ones too.
  static std::vector<ordered_json> Cracks(const ordered_json& dump) {
    std::vector<ordered_json> cracks;
    for (const auto& object : dump["objects"])
      if (object["path"].get<std::string>().rfind("Crack", 0) == 0) cracks.push_back(object);
    return cracks;
  }
  static int Visible(const ordered_json& dump) {
    int visible = 0;
    for (const ordered_json& crack : Cracks(dump)) visible += crack["active"].get<bool>();
    return visible;
  }
  static float Alpha(const ordered_json& crack) { return crack["fields"]["SpriteRenderer"]["color"][3].get<float>(); }
  static size_t Sounds(const ordered_json& dump) { return CountSounds(dump, "pane_crack"); }
  static size_t Taps(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }
};

TEST_F(BrokenGlassScenario, ATapCracksThePaneUnderTheFingerWithASoundAndATap) {
  Script("tap 0.25 0.4\nframes 1");
  ordered_json dump = Dump();
  ASSERT_EQ(Cracks(dump).size(), 1u);
  const ordered_json crack = Cracks(dump)[0];
  EXPECT_TRUE(crack["active"]);
  EXPECT_NEAR(crack["position"][0].get<float>(), (0.25f * 720 - 360) / 100, 1e-3f);
  EXPECT_NEAR(crack["position"][1].get<float>(), (640 - 0.4f * 1280) / 100, 1e-3f);
  EXPECT_EQ(crack["position"][2].get<float>(), 0);
  EXPECT_EQ(crack["rotation"], ordered_json::array({0, 0, 0}));
  EXPECT_EQ(Sounds(dump), 1u);
  EXPECT_EQ(Taps(dump), 1u);

  Script("wait 2\nsnapshot fading\nwait 2.1");
  dump = Dump();
  const float fading = Alpha(Cracks(dump["snapshots"]["fading"])[0]);
  EXPECT_GT(fading, 0.1f);
  EXPECT_LT(fading, 0.9f);
  EXPECT_FALSE(Cracks(dump)[0]["active"]) << "faded out after its 4 s";
  EXPECT_EQ(Alpha(Cracks(dump)[0]), 1) << "pooled, opaque white again";
  EXPECT_EQ(Controller(dump)["poolingObject"].size(), 1u);
}

// About twelve cracks stay on the pane under a finger held still, each made at the same spot at
// least timeNextTouch after the one before; the pool then holds them all for the next touch.
TEST_F(BrokenGlassScenario, AHeldFingerCracksAgainAfterEachCoolDownAndTheCracksSettleAtAboutTwelve) {
  Script("down 0.5 0.5\nwait 10\nsnapshot held\nup\nwait 4.5");
  const ordered_json dump = Dump();
  const ordered_json& held = dump["snapshots"]["held"];
  EXPECT_GE(Visible(held), 10);
  EXPECT_LE(Visible(held), 12);
  EXPECT_LE(Cracks(held).size(), 13u) << "faded cracks are reused";
  for (const ordered_json& crack : Cracks(held)) EXPECT_NEAR(crack["position"][0].get<float>(), 0, 1e-3f);
  double last = -1;
  for (const auto& sound : dump["sounds"]) {
    if (sound["clip"] != "pane_crack") continue;
    if (last >= 0) {
      EXPECT_GE(sound["time"].get<double>() - last, 0.35 - 1e-6);
    }
    last = sound["time"].get<double>();
  }
  EXPECT_GE(Sounds(dump), 26u);
  EXPECT_EQ(Taps(dump), Sounds(dump));
  EXPECT_EQ(Visible(dump), 0);
  EXPECT_EQ(Controller(dump)["poolingObject"].size(), Cracks(dump).size());
}

TEST_F(BrokenGlassScenario, AReusedCrackStartsOpaqueWhereTheFingerIs) {
  Script("tap 0.3 0.3\nwait 4.2\ntap 0.7 0.6\nframes 1");
  const ordered_json dump = Dump();
  ASSERT_EQ(Cracks(dump).size(), 1u) << "the pooled crack came back";
  const ordered_json crack = Cracks(dump)[0];
  EXPECT_TRUE(crack["active"]);
  EXPECT_GT(Alpha(crack), 0.99f);
  EXPECT_NEAR(crack["position"][0].get<float>(), (0.7f * 720 - 360) / 100, 1e-3f);
}

// The switches' own buttons crack the glass too (touches over widgets are not held back), while
// sound and vibration are still on; after that, cracks come in silence.
TEST_F(BrokenGlassScenario, WithSoundAndVibrationOffTheGlassStillCracksSilently) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nwait 0.4\nsnapshot off\ndrag 0.2 0.5 0.8 0.5 1\nframes 1");
  const ordered_json dump = Dump();
  const ordered_json& off = dump["snapshots"]["off"];
  EXPECT_GE(Visible(dump), Visible(off) + 3);
  EXPECT_EQ(Sounds(dump), Sounds(off));
  EXPECT_EQ(Taps(dump), Taps(off));
}

// Going home while cracks fade and the cool-down runs: their tweens end with the scene and no
// completion runs on what the scene took with it (the sanitizers watch this run too).
TEST_F(BrokenGlassScenario, LeavingWhileCracksFadeEndsTheirTweensWithTheScene) {
  Script("down 0.4 0.5\nwait 1\nup\nclick btn_Home\nwait 1\nclick btn_Close\nwaitscene 1 10\nwait 6");
  const ordered_json dump = Dump();
  EXPECT_EQ(dump["scene"]["name"], "Home");
  EXPECT_TRUE(dump["timeouts"].empty());
  EXPECT_TRUE(Cracks(dump).empty());
}

// The cool-down dies with the controller and a fade's completion does nothing once it is gone:
// the crack stays where it faded, and nothing touches the freed controller.
TEST_F(BrokenGlassScenario, TweensOutliveNoControllerTheyCallBack) {
  Script("tap 0.5 0.5\nframes 1");
  Destroy(&FindObjectOfType<BrokenGlassController>()->gameObject());
  Script("wait 4.5");
  const ordered_json dump = Dump();
  ASSERT_EQ(Cracks(dump).size(), 1u);
  EXPECT_TRUE(Cracks(dump)[0]["active"]);
  EXPECT_EQ(Alpha(Cracks(dump)[0]), 0);
}

TEST_F(BrokenGlassScenario, TheWindowStaysClearOfTheOverlayAndTheBanner) {
  test::AtEveryScreenShape([this] { Script("frames 1"); }, [] {
    EXPECT_TRUE(test::ShowWithin(test::OpenArea({"AdBanner"}), {"Left", "Right", "Top", "Sill"}));
  });
}

TEST_F(BrokenGlassScenario, OpensFromItsCard) {
  ASSERT_TRUE(OpenFromItsCard(Game_55Toy()));
  Script("wait 0.5\ntap 0.5 0.5\nframes 1");
  EXPECT_EQ(Visible(Dump()), 1);
}

}  // namespace
}  // namespace vindra
