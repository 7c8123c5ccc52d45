// The pop shapes driven like a finger: a stroke over every cell presses each once and the shape
// turns over by itself, turning by hand, the shape picker and the swatches.
#include <gtest/gtest.h>

#include <cmath>

#include "data/GameSettingMgr.h"
#include "engine/core/Objects.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "support/ToyScenario.h"
#include "toys/Game_64/Game_64.h"
#include "toys/Game_64/PopCon.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

class PopShapesScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_64Toy()));
    Script("wait 2.5");  // until the app's splash cover has lifted
  }

  static const ordered_json& Shape(const ordered_json& dump, const std::string& shape = "Heart") {
    return Fields(dump, shape, "FidgetPopController");
  }
  static float Yaw(const ordered_json& dump, const std::string& shape = "Heart") {
    return std::fmod(Object(dump, shape)["rotation"][1].get<float>() + 360.0f, 360.0f);
  }
  static size_t Clicks(const ordered_json& dump) { return CountSounds(dump, "click"); }
  static size_t Ticks(const ordered_json& dump) { return CountHaptics(dump, "medium_impact"); }

  // Cells of the shown shape in row order, as "X Y" script fractions.
  std::vector<std::string> CellsOnScreen() {
    std::vector<std::string> cells;
    for (PopCon* cell : FindObjectsOfType<PopCon>()) cells.push_back(ScreenOf(*cell));
    return cells;
  }
  size_t CellCount() { return FindObjectsOfType<PopCon>().size(); }
  size_t Pressed() {
    size_t n = 0;
    for (PopCon* cell : FindObjectsOfType<PopCon>()) n += cell->IsInteractive && !cell->IsChanging();
    return n;
  }
  // One stroke from cell to cell, a frame on each.
  void StrokeOverEveryCell() {
    const std::vector<std::string> cells = CellsOnScreen();
    std::string script = "down " + cells[0] + "\nframes 1\n";
    for (const std::string& cell : cells) script += "move " + cell + "\nframes 1\n";
    Script(script + "up\nframes 1");
  }
};

TEST_F(PopShapesScenario, AStrokeOverEveryCellPressesEachOnceThenTheShapeTurnsAndASecondReleasesThem) {
  const size_t cells = CellCount();
  ASSERT_GT(cells, 20u);
  StrokeOverEveryCell();
  ordered_json dump = Dump();
  EXPECT_EQ(Clicks(dump), cells);
  EXPECT_EQ(Ticks(dump), cells);
  Script("wait 0.6");
  dump = Dump();
  EXPECT_EQ(Pressed(), cells);
  EXPECT_EQ(Shape(dump)["number"], 0);
  EXPECT_NEAR(Yaw(dump), 180, 1e-3f);
  EXPECT_EQ(Shape(dump)["canInteractive"], true);

  StrokeOverEveryCell();  // seen from behind now: every press lets a cell back out
  Script("wait 0.6");
  dump = Dump();
  EXPECT_EQ(Pressed(), 0u);
  EXPECT_EQ(Clicks(dump), 2 * cells);
  EXPECT_EQ(Shape(dump)["number"], 1);
  EXPECT_NEAR(std::fmod(Yaw(dump), 360.0f), 0, 1e-3f);
}

TEST_F(PopShapesScenario, AllButOneCellDoNotTurnTheShape) {
  std::vector<std::string> cells = CellsOnScreen();
  cells.pop_back();
  std::string script = "down " + cells[0] + "\nframes 1\n";
  for (const std::string& cell : cells) script += "move " + cell + "\nframes 1\n";
  Script(script + "up\nwait 1");
  EXPECT_EQ(Shape(Dump())["number"], -1);
  EXPECT_NEAR(Yaw(Dump()), 0, 1e-3f);
}

TEST_F(PopShapesScenario, ByHandATouchOnACellPressesOnlyItAndNeverTurns) {
  Script("click btn_HandTurn\nframes 1");
  const std::vector<std::string> cells = CellsOnScreen();
  Script("down " + cells[8] + "\nframes 1\nmove " + cells[9] + "\nframes 1\nmove " + cells[12] + "\nframes 5\nup\nwait 0.5");
  EXPECT_EQ(Pressed(), 1u);
  EXPECT_NEAR(Yaw(Dump()), 0, 1e-3f);
  StrokeOverEveryCell();  // by hand, a stroke presses only its first cell
  Script("wait 1");
  EXPECT_EQ(Shape(Dump())["number"], -1) << "never turns over by itself";
}

// The touch goes down on the slab, which is no cell: the turn starts from there, not from where
// an earlier touch left the pointer.
TEST_F(PopShapesScenario, ByHandADragBesideTheCellsTurnsTheShapeFromWhereItWentDown) {
  Script("click btn_HandTurn\nframes 1\ntap 0.95 0.6\nframes 2");
  Script("down 0.5 0.2\nframes 1");  // the slab between the heart's lobes
  ASSERT_EQ(Shape(Dump())["isInteractive"], false);
  const float before = Yaw(Dump());
  Script("move 0.52 0.2\nframes 1");
  const float step = std::remainder(Yaw(Dump()) - before, 360.0f);
  EXPECT_NEAR(step, -(0.02f * 720) * 40 / 60, 0.2f) << "one frame of a slow drag to the right";
  Script("frames 10");
  EXPECT_NEAR(std::remainder(Yaw(Dump()) - before, 360.0f), step, 1e-3f) << "holding still does not turn";
  Script("up\nframes 1");
  EXPECT_EQ(Clicks(Dump()), 0u);
}

// Back from turning by hand, the shape settles on its resting side; cells that side cannot change
// count as done, so pressing the rest still turns it over.
TEST_F(PopShapesScenario, SwitchingBackToAutoTurnSettlesTheShapeAndTheNextRoundTurnsIt) {
  Script("click btn_HandTurn\nframes 1");
  std::vector<std::string> cells = CellsOnScreen();
  Script("tap " + cells[0] + "\nwait 0.4\ntap " + cells[1] + "\nwait 0.4");
  Script("down 0.5 0.2\nframes 1\nmove 0.6 0.2\nframes 1\nup\nframes 1");
  ASSERT_GT(std::abs(std::remainder(Yaw(Dump()), 360.0f)), 1.0f) << "turned by hand";
  Script("click btn_AutoTurn\nwait 0.4");
  EXPECT_NEAR(std::remainder(Yaw(Dump()), 360.0f), 0, 1e-3f);
  cells = CellsOnScreen();
  cells.erase(cells.begin(), cells.begin() + 2);
  std::string script = "down " + cells[0] + "\nframes 1\n";
  for (const std::string& cell : cells) script += "move " + cell + "\nframes 1\n";
  Script(script + "up\nwait 0.6");
  EXPECT_EQ(Pressed(), CellCount());
  EXPECT_EQ(Shape(Dump())["number"], 0);
  EXPECT_NEAR(Yaw(Dump()), 180, 1e-3f);
}

TEST_F(PopShapesScenario, ASwatchRecoloursEveryCellAndThePickerShowsOneShape) {
  const std::vector<std::string> cells = CellsOnScreen();
  Script("tap " + cells[3] + "\nwait 0.4\nclick Swatch_Ocean\nframes 1");
  const Color ocean = Hex(0x78b4f0);
  for (PopCon* cell : FindObjectsOfType<PopCon>())
    EXPECT_NEAR(cell->GetComponent<MeshRenderer>()->GetMaterial().color.b, ocean.b, 1e-6f);
  Script("click Shape_Bear\nframes 1");
  ordered_json dump = Dump();
  EXPECT_EQ(Object(dump, "Heart")["active"], false);
  EXPECT_EQ(Object(dump, "Bear")["active"], true);
  EXPECT_EQ(Pressed(), 0u) << "the bear's cells are its own";
  Script("click Shape_Heart\nframes 1");
  EXPECT_EQ(Pressed(), 1u) << "the heart kept its pressed cell";
}

TEST_F(PopShapesScenario, WithSoundAndVibrationOffCellsStillPressAndTheShapeStillTurns) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  ASSERT_FALSE(GameSettingMgr::Instance()->IsSoundOn());
  StrokeOverEveryCell();
  Script("wait 0.6");
  const ordered_json dump = Dump();
  EXPECT_EQ(Pressed(), CellCount());
  EXPECT_EQ(Shape(dump)["number"], 0);
  EXPECT_EQ(Clicks(dump), 0u);
  EXPECT_EQ(Ticks(dump), 0u);
}

}  // namespace
}  // namespace vindra
