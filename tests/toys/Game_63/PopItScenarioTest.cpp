// The pop-it board driven like a finger: cells sink and come back, clicks and haptic ticks, the
// board turning over, the settings and the colour swatches.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameSettingMgr.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/tween/Ease.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_63/Game_63.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class PopItScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_63Toy()));
    Script("wait 2.5");  // until the app's splash cover, up for its first 4 s, has lifted
  }

  static std::string PathOf(const std::string& cell) { return "PopItBoard/" + cell; }
  static const ordered_json& Cell(const ordered_json& dump, const std::string& cell) {
    return Fields(dump, PathOf(cell), "Poppop");
  }
  static const ordered_json& Board(const ordered_json& dump) { return Fields(dump, "PopItBoard", "PoppopController"); }
  // Pressed and at rest, with its dome sunk below the rim plane (local z = -0.9) into its hole.
  static bool Sunk(const ordered_json& dump, const std::string& cell) {
    return Cell(dump, cell)["IsInteractive"] == true && Cell(dump, cell)["isChange"] == false &&
           Object(dump, PathOf(cell))["mesh"]["bounds"]["center"][2].get<float>() < -0.9f;
  }
  static bool Released(const ordered_json& dump, const std::string& cell) {
    return Cell(dump, cell)["IsInteractive"] == false && Cell(dump, cell)["isChange"] == false &&
           Object(dump, PathOf(cell))["mesh"]["maxDisplacement"].get<float>() == 0;
  }
  static float Yaw(const ordered_json& dump) {
    const float yaw = Object(dump, "PopItBoard")["rotation"][1].get<float>();
    return std::fmod(yaw + 360.0f, 360.0f);
  }
  static size_t Clicks(const ordered_json& dump) { return CountSounds(dump, "click"); }
  static size_t Ticks(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }

  void Tap(const std::string& cell) { Script("tapobj " + PathOf(cell)); }
  // "X Y" of the cell on screen, as script fractions from the top left.
  std::string ScreenOf(const std::string& cell) {
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>())
      if (renderer->gameObject().name == cell) {
        const vec3 p = Camera::Main()->WorldToScreenPoint(renderer->WorldBounds().center);
        return std::to_string(p.x / 720) + " " + std::to_string(1 - p.y / 1280);
      }
    ADD_FAILURE() << "no cell " << cell;
    return "0.5 0.5";
  }
  // Steps until the board starts turning over; false if it does not within a second.
  bool StepIntoTheFlip() {
    for (int frame = 0; frame < 60; ++frame) {
      if (Board(Dump())["canInteractive"] == false) return true;
      Script("frames 1");
    }
    return false;
  }
  // Two different cells pressed, and the board turned over to show its back.
  void PressTwoAndFlip() {
    Tap("Cell_0_0");
    Script("wait 0.4");
    Tap("Cell_2_3");
    Script("wait 0.8");
  }
};

// At 9:16 and at 3:4, the whole board shows between the overlay's buttons and the swatch tray,
// on its front and, after a flip, on its back.
TEST_F(PopItScenario, TheBoardStaysClearOfTheWidgets) {
  const auto boardInTheOpen = [] {
    const Rect open = test::OpenArea({"SwatchTray"});
    for (MeshRenderer* renderer : FindObjectsOfType<MeshRenderer>())
      if (renderer->gameObject().name == "PopItBoard") return test::Inside(test::OnScreen(*Camera::Main(), *renderer), open);
    return false;
  };
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    EXPECT_TRUE(boardInTheOpen());
  }
  PressTwoAndFlip();
  ASSERT_EQ(Board(Dump())["number"], 1);
  EXPECT_TRUE(boardInTheOpen());
}

TEST_F(PopItScenario, HoldingOnAReleasedCellPressesItOnceWithOneClickAndOneTick) {
  Script("down " + ScreenOf("Cell_1_1") + "\nwait 0.8\nup\nframes 1");
  const ordered_json dump = Dump();
  EXPECT_TRUE(Sunk(dump, "Cell_1_1"));
  EXPECT_EQ(Clicks(dump), 1u);
  EXPECT_EQ(Ticks(dump), 1u);
  EXPECT_TRUE(Released(dump, "Cell_1_2"));
  EXPECT_EQ(Board(dump)["number"], 0);
}

TEST_F(PopItScenario, TapsOnTheInterstitialOverTheBoardPressNothing) {
  Script("wait 30\nclick btn_Home\nframes 2");
  const ordered_json covered = Dump();
  ASSERT_TRUE(Object(covered, "BootMgr/AdCanvas/AdInterstitial")["active"]) << "going home shows an interstitial";
  Script("down " + ScreenOf("Cell_1_1") + "\nframes 2\nup\nframes 1\ndrag " + ScreenOf("Cell_2_0") + " " +
         ScreenOf("Cell_2_5") + " 0.2\nwait 0.5");
  const ordered_json dump = Dump();
  EXPECT_TRUE(Released(dump, "Cell_1_1"));
  EXPECT_TRUE(Released(dump, "Cell_2_3"));
  EXPECT_EQ(Ticks(dump), 0u);
  EXPECT_EQ(Clicks(dump), 0u);
}

// Quicker than a morph, so that every cell is pressed before the board turns over. Each pair of
// completed morphs asks for a flip, also while the board still turns: the flips follow one
// another, each a whole smooth half turn from where the last one ended, and three end on the back.
TEST_F(PopItScenario, AQuickDragAcrossARowPressesEveryCellAndTheFlipsFollowOneAnother) {
  const float steepestStep = 180 * EvaluateEase(kDefaultEase, 1.0f / 15) + 0.1f;  // the first frame of a flip
  const std::string from = ScreenOf("Cell_3_0"), to = ScreenOf("Cell_3_5");
  Script("drag " + from + " " + to + " 0.2");
  float yaw = Yaw(Dump()), travel = 0;
  for (int frame = 0; frame < 90; ++frame) {
    Script("frames 1");
    const ordered_json now = Dump();
    const float step = std::abs(Math::DeltaAngle(yaw, Yaw(now)));
    EXPECT_LE(step, steepestStep) << "the board jumped at frame " << frame;
    travel += step;
    yaw = Yaw(now);
    if (Board(now)["canInteractive"] == true) {
      EXPECT_TRUE(std::abs(yaw) < 1e-3f || std::abs(yaw - 180) < 1e-3f) << "input is back while turning, yaw " << yaw;
    }
  }
  const ordered_json dump = Dump();
  for (int column = 0; column < 6; ++column) EXPECT_TRUE(Sunk(dump, "Cell_3_" + std::to_string(column))) << column;
  EXPECT_TRUE(Released(dump, "Cell_2_0"));
  EXPECT_EQ(Clicks(dump), 6u);
  EXPECT_EQ(Board(dump)["number"], 3);
  EXPECT_NEAR(travel, 3 * 180, 0.5f) << "three whole half turns, none cut short or started over";
  EXPECT_NEAR(Yaw(dump), 0, 1e-3f);
  EXPECT_EQ(Board(dump)["canInteractive"], true);
}

TEST_F(PopItScenario, TheSameCellTwiceDoesNotFlipASecondCellFlipsOnceAfterItsMorph) {
  Tap("Cell_0_0");
  Script("wait 0.4");
  Tap("Cell_0_0");
  Script("wait 0.4");
  ordered_json dump = Dump();
  EXPECT_EQ(Board(dump)["number"], 0);
  EXPECT_FLOAT_EQ(Yaw(dump), 180);
  EXPECT_EQ(Clicks(dump), 1u);

  Tap("Cell_2_3");
  Script("frames 6");
  dump = Dump();
  EXPECT_EQ(Board(dump)["number"], 0) << "the flip waits for the second cell's morph";
  EXPECT_FLOAT_EQ(Yaw(dump), 180);

  Script("wait 0.6");
  dump = Dump();
  EXPECT_EQ(Board(dump)["number"], 1);
  EXPECT_EQ(Board(dump)["canInteractive"], true);
  EXPECT_NEAR(std::fmod(Yaw(dump), 360.0f), 0, 1e-3f);
  Script("wait 1");
  EXPECT_EQ(Board(Dump())["number"], 1);
}

TEST_F(PopItScenario, DuringTheFlipTouchesDoNothing) {
  Tap("Cell_0_0");
  Script("wait 0.4");
  Tap("Cell_2_3");
  ASSERT_TRUE(StepIntoTheFlip());
  Tap("Cell_2_2");
  ordered_json dump = Dump();
  EXPECT_EQ(Cell(dump, "Cell_2_2")["IsInteractive"], false);
  EXPECT_EQ(Cell(dump, "Cell_2_2")["isChange"], false);
  EXPECT_EQ(Board(dump)["_currentActive"], PathOf("Cell_2_3")) << "no ray was cast";
  EXPECT_EQ(Clicks(dump), 2u);
  EXPECT_EQ(Ticks(dump), 2u);
  Script("wait 0.5");
  EXPECT_TRUE(Released(Dump(), "Cell_2_2"));
}

TEST_F(PopItScenario, AfterAFlipPressesReleasePressedCellsAndCannotPressReleasedOnes) {
  PressTwoAndFlip();
  Tap("Cell_0_0");
  Script("wait 0.4");
  Tap("Cell_4_4");
  Script("wait 0.4");
  ordered_json dump = Dump();
  EXPECT_TRUE(Released(dump, "Cell_0_0")) << "back to its original shape";
  EXPECT_TRUE(Released(dump, "Cell_4_4"));
  EXPECT_TRUE(Sunk(dump, "Cell_2_3"));
  EXPECT_EQ(Clicks(dump), 3u);
  EXPECT_EQ(Board(dump)["number"], 1);

  Tap("Cell_2_3");  // the second release of a different cell turns the board back
  Script("wait 0.8");
  dump = Dump();
  EXPECT_EQ(Board(dump)["number"], 2);
  EXPECT_FLOAT_EQ(Yaw(dump), 180);
  EXPECT_TRUE(Released(dump, "Cell_2_3"));
}

TEST_F(PopItScenario, WithSoundAndVibrationOffPressesStillMorphAndCount) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  ASSERT_FALSE(GameSettingMgr::Instance()->IsVibration());
  PressTwoAndFlip();
  const ordered_json dump = Dump();
  EXPECT_TRUE(Sunk(dump, "Cell_0_0"));
  EXPECT_TRUE(Sunk(dump, "Cell_2_3"));
  EXPECT_EQ(Board(dump)["number"], 1);
  EXPECT_EQ(Clicks(dump), 0u);
  EXPECT_EQ(Ticks(dump), 0u);
}

TEST_F(PopItScenario, ASwatchRecoloursOnlyTheCellTouchedLast) {
  const auto colorOf = [](const ordered_json& dump, const std::string& cell) {
    return Object(dump, PathOf(cell))["material"]["color"];
  };
  const ordered_json before = Dump();
  Script("click Swatch_Ocean\nframes 1");
  EXPECT_EQ(colorOf(Dump(), "Cell_1_4"), colorOf(before, "Cell_1_4")) << "no cell touched yet";

  Tap("Cell_1_4");
  Script("wait 0.4\nclick Swatch_Ocean\nframes 1");
  const ordered_json after = Dump();
  const Color ocean = Hex(0x78b4f0);
  EXPECT_NEAR(colorOf(after, "Cell_1_4")[0].get<float>(), ocean.r, 1e-6f);
  EXPECT_NEAR(colorOf(after, "Cell_1_4")[2].get<float>(), ocean.b, 1e-6f);
  for (const char* other : {"Cell_1_3", "Cell_1_5", "Cell_0_4", "Cell_5_0"})
    EXPECT_EQ(colorOf(after, other), colorOf(before, other)) << other;
}

}  // namespace
}  // namespace vindra
