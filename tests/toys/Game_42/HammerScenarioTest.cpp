// The hammer toy played with a finger: strikes, their sounds and haptic, nails driven and counted,
// markers left and pooled, board changes, the settings, and nails that stay within reach.
#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "data/GameSettingMgr.h"
#include "engine/core/Application.h"
#include "engine/core/GameObject.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/physics/PrimitiveColliders.h"
#include "support/ToyScenario.h"
#include "toys/Game_42/Game_42.h"
#include "toys/Game_42/HammerController.h"
#include "toys/Game_42/Rusty.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class HammerScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_42Toy()));
    Script("wait 2.5");  // the splash lifts; the first board has slid in with its nails
  }

  static HammerController& Controller() { return *HammerController::Instance(); }
  static std::vector<std::string> Sounds(const ordered_json& dump) {
    std::vector<std::string> clips;
    for (const auto& sound : dump["sounds"]) clips.push_back(sound["clip"]);
    return clips;
  }
  static size_t Haptics(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }
  static float NailZ(const ordered_json& dump, int nail) {
    return Object(dump, "Nail_" + std::to_string(nail))["position"][2].get<float>();
  }
  static float BoardX(const ordered_json& dump, const std::string& board) {
    return Object(dump, "Workshop/" + board)["position"][0].get<float>();
  }
  // Markers under the boards, active or waiting.
  static std::vector<GameObject*> Markers() {
    std::vector<GameObject*> markers;
    for (GameObject* board : {Controller()._currentBG.Get(), Controller()._nextBG.Get()})
      for (Transform* child : board->transform().Children())
        if (child->gameObject().name == "NailTop") markers.push_back(&child->gameObject());
    return markers;
  }
  static int ActiveMarkers() {
    const std::vector<GameObject*> markers = Markers();
    return static_cast<int>(std::count_if(markers.begin(), markers.end(), [](GameObject* m) { return m->ActiveSelf(); }));
  }

  // "X Y" of a world point on screen, as script fractions from the top left.
  static std::string ScreenOf(const vec3& world) {
    const vec3 p = Camera::Main()->WorldToScreenPoint(world);
    return std::to_string(p.x / Screen::Width()) + " " + std::to_string(1 - p.y / Screen::Height());
  }
  void TapNail(int nail) { Script("tapobj Nail_" + std::to_string(nail)); }
  void DriveEveryNail() {
    for (size_t i = 0; i < Controller()._rusties.size(); ++i) {
      TapNail(static_cast<int>(i));
      Script("wait 0.4");
    }
  }
  // A spot on the board's face well away from every nail.
  static vec3 BareWood() {
    for (float y = -5; y <= 7; y += 0.5f)
      for (float x = -6; x <= 6; x += 0.5f) {
        const vec3 spot{x, y, 21.2f};
        const bool clear = std::all_of(Controller()._rusties.begin(), Controller()._rusties.end(), [&](Rusty* nail) {
          return glm::distance(vec2(nail->transform().Position()), vec2(spot)) > 2.5f;
        });
        if (clear) return spot;
      }
    ADD_FAILURE() << "no bare wood";
    return {0, 0, 21.2f};
  }
};

TEST_F(HammerScenario, ATapOnANailStrikesThriceWithItsClipsTwoOneZeroAndSinksItByFourAndAHalf) {
  const float before = NailZ(Dump(), 3);
  TapNail(3);
  Script("wait 0.5");
  const ordered_json dump = Dump();
  EXPECT_EQ(Sounds(dump), (std::vector<std::string>{"nail_strike_2", "nail_strike_1", "nail_strike_0"}));
  EXPECT_FLOAT_EQ(NailZ(dump, 3), before + 4.5f);
  const ordered_json& nail = Fields(dump, "Nail_3", "Rusty");
  EXPECT_EQ(nail["numberState"], 3);
  EXPECT_EQ(nail["isDone"], true);
  EXPECT_EQ(Fields(dump, "Workshop", "HammerController")["number"], 1);
  EXPECT_EQ(Fields(dump, "NailCounter/CounterGroup/Counter/numberText", "Text")["text"], "1");
  EXPECT_EQ(Haptics(dump), 1u) << "one haptic at the end of the three strikes";
  EXPECT_EQ(ActiveMarkers(), 1);
  EXPECT_EQ(Fields(dump, "Workshop", "HammerController")["isTab"], false);
  EXPECT_FLOAT_EQ(Object(dump, "Hammer")["position"][2].get<float>(), HammerController::kStrikeDepth - 2)
      << "the hammer waits raised over the nail";
}

TEST_F(HammerScenario, TheStrikesTakeAThirdOfASecondAndTapsMeanwhileAreIgnored) {
  TapNail(3);
  Script("frames 5");
  TapNail(4);
  Script("frames 5");
  TapNail(4);
  Script("frames 11");
  const ordered_json dump = Dump();
  EXPECT_EQ(Sounds(dump).size(), 3u);
  EXPECT_EQ(Fields(dump, "Nail_4", "Rusty")["numberState"], 0);
  EXPECT_EQ(Fields(dump, "Workshop", "HammerController")["isTab"], false) << "six tweens of 0.05 s";
}

TEST_F(HammerScenario, ATapOnBareWoodKnocksThriceAndLeavesNoMarkerAndADrivenNailLetsTheTapThrough) {
  Script("tap " + ScreenOf(BareWood()) + "\nwait 0.5");
  ordered_json dump = Dump();
  EXPECT_EQ(Sounds(dump), (std::vector<std::string>(3, "wood_knock")));
  EXPECT_EQ(Markers().size(), 0u);
  EXPECT_EQ(Haptics(dump), 1u);

  TapNail(2);
  Script("wait 0.5");
  const float driven = NailZ(Dump(), 2);
  TapNail(2);  // its collider is off: the board behind it takes the blows
  Script("wait 0.5");
  dump = Dump();
  const std::vector<std::string> sounds = Sounds(dump);
  EXPECT_EQ(std::count(sounds.begin(), sounds.end(), "wood_knock"), 6);
  EXPECT_FLOAT_EQ(NailZ(dump, 2), driven);
  EXPECT_EQ(ActiveMarkers(), 1);
  EXPECT_EQ(Fields(dump, "Workshop", "HammerController")["number"], 1);
}

TEST_F(HammerScenario, AnItemThatIsNoNailIsStruckAsTheBoard) {
  GameObject* knot = GameObject::Create("Knot");
  knot->tag = "Item";
  knot->SetLayer(LayerMask::NameToLayer("Board"));
  knot->transform().SetPosition(BareWood() - vec3(0, 0, 0.5f));
  knot->AddComponent<BoxCollider>();
  Script("tap " + ScreenOf(knot->transform().Position()) + "\nwait 0.5");
  const ordered_json dump = Dump();
  EXPECT_EQ(Sounds(dump), (std::vector<std::string>(3, "wood_knock")));
  EXPECT_EQ(Markers().size(), 0u);
  EXPECT_EQ(Fields(dump, "Workshop", "HammerController")["isTab"], false);
}

TEST_F(HammerScenario, DrivingEveryNailSlidesTheBoardsAcrossAndTheNailsComeBackUntouched) {
  ASSERT_FLOAT_EQ(BoardX(Dump(), "Board_Cedar"), 1.659044f) << "the first change brought the cedar board in";
  std::vector<vec3> before;
  for (Rusty* nail : Controller()._rusties) before.push_back(nail->transform().Position());
  DriveEveryNail();
  Script("wait 0.5");
  ordered_json dump = Dump();
  EXPECT_FLOAT_EQ(BoardX(dump, "Board_Cedar"), 40.192f);
  EXPECT_FLOAT_EQ(BoardX(dump, "Board_Pine"), 1.659044f);
  EXPECT_EQ(Fields(dump, "Workshop", "HammerController")["number"], 7);
  for (size_t i = 0; i < before.size(); ++i) {
    const ordered_json& nail = Fields(dump, "Nail_" + std::to_string(i), "Rusty");
    EXPECT_EQ(nail["numberState"], 0) << i;
    EXPECT_EQ(nail["isDone"], false) << i;
    const vec3 now = Controller()._rusties[i]->transform().Position();
    EXPECT_FLOAT_EQ(now.z, 17) << i;
    EXPECT_NE(vec2(now), vec2(before[i])) << i;
    EXPECT_TRUE(Controller()._rusties[i]->boxCollider->Enabled()) << i;
  }
  EXPECT_EQ(ActiveMarkers(), 0) << "the outgoing board's markers went back to the pool";
  EXPECT_EQ(Markers().size(), 7u);

  // The next board: the pool hands its markers out again and makes no new ones.
  DriveEveryNail();
  Script("wait 0.5");
  dump = Dump();
  EXPECT_EQ(Fields(dump, "Workshop", "HammerController")["number"], 14);
  EXPECT_FLOAT_EQ(BoardX(dump, "Board_Cedar"), 1.659044f);
  EXPECT_EQ(Markers().size(), 7u);
  EXPECT_EQ(ActiveMarkers(), 0);
}

// A marker waiting in the pool stays a child of the board it lay on (a long frame can leave one
// under the board on screen): a change of that board must not pool it a second time, or the pool
// would hand the one marker out for two nails.
TEST_F(HammerScenario, AMarkerWaitingInThePoolIsNotPooledTwice) {
  TapNail(0);
  Script("wait 0.5");
  ASSERT_EQ(Markers().size(), 1u);
  GameObject* marker = Markers()[0];
  Controller().AddPool(*marker);
  Controller().OnReset();
  Script("wait 0.5");
  const ordered_json dump = Dump();
  ASSERT_EQ(Fields(dump, "Workshop", "HammerController")["nailsPools"].size(), 1u);
  TapNail(1);
  Script("wait 0.5");
  TapNail(2);
  Script("wait 0.5");
  EXPECT_EQ(ActiveMarkers(), 2);
  EXPECT_EQ(Markers().size(), 2u) << "one from the pool, one new";
}

TEST_F(HammerScenario, WithSoundAndVibrationOffNailsStillSinkSilently) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  TapNail(1);
  Script("wait 0.5");
  const ordered_json dump = Dump();
  EXPECT_TRUE(Sounds(dump).empty());
  EXPECT_EQ(Haptics(dump), 0u);
  EXPECT_EQ(Fields(dump, "Nail_1", "Rusty")["isDone"], true);
}

TEST_F(HammerScenario, WithFewerNailClipsTheStrikesFallBackInsteadOfReachingPastTheList) {
  Controller().audioNails.resize(1);
  TapNail(0);
  Script("wait 0.5");
  Controller().audioNails.clear();
  TapNail(1);
  Script("wait 0.5");
  std::vector<std::string> expected(3, "nail_strike_0");
  expected.insert(expected.end(), 3, "wood_knock");
  EXPECT_EQ(Sounds(Dump()), expected);
}

// On a screen narrower than the nails' area, nails come back only where a finger reaches them:
// between the overlay's buttons and the banner, and within the screen's sides.
TEST_F(HammerScenario, NailsComeBackOnlyWhereAFingerCanReachThem) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960), ivec2(720, 2560)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    DriveEveryNail();
    Script("wait 0.5");
    const Rect open = ToyShell::OpenScreen(0, true);
    for (Rusty* nail : Controller()._rusties) {
      const vec3 head = Camera::Main()->WorldToScreenPoint(nail->transform().Position());
      EXPECT_TRUE(open.Contains(vec2(head))) << nail->gameObject().name << " at " << head.x << ", " << head.y;
    }
  }
}

}  // namespace
}  // namespace vindra
