// The colour row played like a finger: tiles dragged into order give one chime, one haptic, "1"
// and a locked row, and two seconds later new colours and a new shuffle; a tile dropped past the
// end goes last; a tile still held is never counted as in its place; the shuffle reaches every
// place, the last one too.
#include <gtest/gtest.h>

#include <set>

#include "engine/core/GameObject.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectTransform.h"
#include "support/OpenArea.h"
#include "support/ToyScenario.h"
#include "toys/Game_67/ColorController.h"
#include "toys/Game_67/ColorItem.h"
#include "toys/Game_67/Game_67.h"

namespace vindra {
namespace {

using nlohmann::ordered_json;

constexpr int kTiles = 8;
const std::string kRow = "ColorCanvas/ColorRow";

class ColorRowScenario : public test::ToyScenario {
 protected:
  void SetUp() override {
    ToyScenario::SetUp();
    ASSERT_TRUE(Open(Game_67Toy()));
    Script("wait 0.5");
    row = Live(kRow).GetComponent<ColorController>();
  }
  static const ordered_json& Row(const ordered_json& dump) { return Fields(dump, kRow, "ColorController"); }
  Transform& Tile(int solvedPlace) const { return row->colorItems[static_cast<size_t>(solvedPlace)]->transform(); }
  static vec2 Centre(const Transform& t) { return t.gameObject().GetComponent<RectTransform>()->ScreenRect().center(); }
  // Drags a tile from where it shows to `to` (pixels), and lets it settle.
  void DragTo(const Transform& tile, vec2 to) {
    Script("drag " + ScriptPoint(Centre(tile)) + " " + ScriptPoint(to) + " 0.25\nframes 3");
  }
  // From the left, each tile dragged to just left of whatever holds its place now.
  void SortRow() {
    for (int place = 0; place < kTiles; ++place) {
      if (Tile(place).GetSiblingIndex() == place) continue;
      const vec2 slot = Centre(*row->transform().GetChild(place));
      DragTo(Tile(place), slot - vec2(12, 0));
      ASSERT_EQ(Tile(place).GetSiblingIndex(), place) << "tile " << place;
    }
  }
  std::vector<Color> Shades() const {
    std::vector<Color> shades;
    for (const ColorItem* item : row->colorItems) shades.push_back(item->_imageColor->color);
    return shades;
  }
  std::vector<int> Order() const {
    std::vector<int> order;
    for (int i = 0; i < kTiles; ++i) order.push_back(Tile(i).GetSiblingIndex());
    return order;
  }

  ColorController* row = nullptr;
};

TEST_F(ColorRowScenario, TilesDraggedIntoOrderChimeOnceLockTheRowAndANewRowFollowsTwoSecondsLater) {
  ASSERT_EQ(Row(Dump())["number"], 0);
  SortRow();
  ordered_json dump = Dump();
  EXPECT_EQ(CountSounds(dump, "sort_chime"), 1u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 1u);
  EXPECT_EQ(Row(dump)["number"], 1);
  EXPECT_EQ(Fields(dump, "ColorCanvas/CounterGroup/Counter/_txtShow", "Text")["text"], "1");
  EXPECT_EQ(Fields(dump, kRow, "CanvasGroup")["blocksRaycasts"], false);

  // Locked: a drag moves nothing.
  const std::vector<int> solved = Order();
  DragTo(Tile(0), Centre(Tile(5)));
  EXPECT_EQ(Order(), solved);
  EXPECT_EQ(row->transform().ChildCount(), kTiles) << "no placeholder";

  const std::vector<Color> before = Shades();
  Script("wait 1.7");
  dump = Dump();
  EXPECT_EQ(Fields(dump, kRow, "CanvasGroup")["blocksRaycasts"], true);
  EXPECT_NE(Shades(), before) << "a new colour";
  EXPECT_NE(Order(), solved) << "a new shuffle";
  EXPECT_EQ(CountSounds(dump, "sort_chime"), 1u);
}

TEST_F(ColorRowScenario, WithSoundAndVibrationOffASolvedRowStillCountsQuietly) {
  Script("click btn_Sound\nframes 1\nclick btn_Vibration\nframes 1");
  SortRow();
  const ordered_json dump = Dump();
  EXPECT_EQ(Row(dump)["number"], 1);
  EXPECT_EQ(CountSounds(dump, "sort_chime"), 0u);
  EXPECT_EQ(CountHaptics(dump, "medium_impact"), 0u);
}

TEST_F(ColorRowScenario, ATileDroppedPastTheRightEndGoesLast) {
  Transform* first = row->transform().GetChild(0);
  DragTo(*first, Centre(*row->transform().GetChild(kTiles - 1)) + vec2(150, 0));
  EXPECT_EQ(first->GetSiblingIndex(), kTiles - 1);
  EXPECT_EQ(first->Parent(), &row->transform());
  EXPECT_EQ(row->transform().ChildCount(), kTiles);
}

// Every tile in its place but one, lifted by a finger and held over the row: it floats on the
// canvas at its own place's index there, and still the row is not solved.
TEST_F(ColorRowScenario, ATileStillHeldIsNotInItsPlace) {
  for (int place = 0; place < kTiles; ++place) Tile(place).SetSiblingIndex(place);
  Script("frames 1");  // laid out in that order
  const int held = Tile(0).Root()->ChildCount();  // its index on the canvas once lifted
  ASSERT_LT(held, kTiles);
  const vec2 at = Centre(Tile(held));
  Script("touch 1 began " + ScriptPoint(at) + "\nframes 1\ntouch 1 moved " + ScriptPoint(at + vec2(0, 40)) + "\nframes 1");
  ASSERT_NE(Tile(held).Parent(), &row->transform());
  ASSERT_EQ(Tile(held).GetSiblingIndex(), held);
  row->CheckComplete();
  EXPECT_EQ(row->Number(), 0);
  Script("touch 1 moved " + ScriptPoint(at + vec2(-5, 20)) + "\nframes 1\ntouch 1 ended " + ScriptPoint(at + vec2(-5, 20)) +
         "\nframes 2");
  EXPECT_EQ(row->Number(), 1) << "dropped back into its place, the row is solved";
}

TEST_F(ColorRowScenario, TheShuffleReachesEveryPlaceTheLastOneToo) {
  std::set<int> placesOfTheLastMoved;
  for (int draw = 0; draw < 400; ++draw) {
    row->OnReset();
    placesOfTheLastMoved.insert(Tile(kTiles - 1).GetSiblingIndex());
  }
  EXPECT_EQ(placesOfTheLastMoved.size(), static_cast<size_t>(kTiles));
  EXPECT_TRUE(placesOfTheLastMoved.count(kTiles - 1));
}

TEST_F(ColorRowScenario, TheRowAndStripShowClearOfTheWidgets) {
  for (const ivec2 size : {ivec2(720, 1280), ivec2(720, 960)}) {
    SCOPED_TRACE(std::to_string(size.x) + "x" + std::to_string(size.y));
    Screen::SetResolution(size.x, size.y, true);
    Script("frames 1");
    Rect open = test::OpenArea({"AdBanner"});
    open.height = Live("ColorCanvas/CounterGroup/Counter").GetComponent<RectTransform>()->ScreenRect().y - open.y;
    for (const char* part : {"ColorCanvas/Card", "ColorCanvas/ColorRow", "ColorCanvas/GradientStrip"})
      EXPECT_TRUE(test::Inside(Live(part).GetComponent<RectTransform>()->ScreenRect(), open)) << part;
  }
}

}  // namespace
}  // namespace vindra
