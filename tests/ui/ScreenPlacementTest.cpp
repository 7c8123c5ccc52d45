// Widgets lifted out of a scaled row onto the canvas and put back: where they show stays put, and
// their pivot follows a screen point.
#include <gtest/gtest.h>

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/ScreenPlacement.h"
#include "engine/ui/StackLayoutGroup.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

// Moves tiles between a scaled, laid-out row and the canvas, and checks their screen rectangles on
// the way. SetUp ends with a layout pass, so the tiles already stand in their slots when a test
// first measures one. Each shows as 120 × 90 on screen; once moved to the canvas, a tile has to
// keep that size without the row's scale above it.
class ScreenPlacementTest : public UiTest {
 protected:
  // Three 80 × 60 tiles in a row, the row scaled 1.5 about its pivot.
  void SetUp() override {
    UiTest::SetUp();
    RectTransform* row = CreateRect("Row", canvas->transform());
    row->anchorMin = row->anchorMax = vec2(0.5f);
    row->anchoredPosition = {0, 100};
    row->sizeDelta = {300, 60};
    row->transform().SetLocalScale(vec3(1.5f, 1.5f, 1));
    auto* layout = row->gameObject().AddComponent<HorizontalLayoutGroup>();
    layout->spacing = 10;
    for (int i = 0; i < 3; ++i) Place(CreateRect("Tile" + std::to_string(i), row->transform()), vec2(0), {80, 60});
    UpdateCanvasLayouts();
    // The local `row` hides the member of the same name, so the member is set through `this`.
    this->row = row;
  }
  // Looks a tile up by its current place among the row's children. The indices shift once a tile
  // leaves the row, so the tests hold on to the reference.
  RectTransform& Tile(int i) const { return *row->transform().GetChild(i)->gameObject().GetComponent<RectTransform>(); }

  RectTransform* row = nullptr;
};

TEST_F(ScreenPlacementTest, ATileLiftedOntoTheCanvasShowsWhereItWasAndFollowsAScreenPoint) {
  RectTransform& tile = Tile(1);
  const Rect before = tile.ScreenRect();
  ASSERT_NEAR(before.width, 120, 1e-3f) << "the row's scale";
  ReparentKeepingScreenRect(tile, &canvas->transform());
  UpdateCanvasLayouts();
  EXPECT_EQ(tile.transform().Parent(), &canvas->transform());
  EXPECT_TRUE(RectNear(tile.ScreenRect(), before));
  EXPECT_NEAR(ScreenPivot(tile).x, before.center().x, 1e-3f);

  SetScreenPivot(tile, {200, 300});
  EXPECT_NEAR(glm::distance(ScreenPivot(tile), vec2(200, 300)), 0, 1e-3f);
  // The pivot is the tile's centre, so the corner lies at 200 - 60 = 140 and 300 - 45 = 255.
  EXPECT_TRUE(RectNear(tile.ScreenRect(), Rect{140, 255, 120, 90}));
}

TEST_F(ScreenPlacementTest, PutBackIntoTheRowItKeepsItsPlaceUntilTheRowLaysItOut) {
  RectTransform& tile = Tile(0);
  const Rect slot = tile.ScreenRect();
  ReparentKeepingScreenRect(tile, &canvas->transform());
  SetScreenPivot(tile, {600, 900});
  const Rect dropped = tile.ScreenRect();
  ReparentKeepingScreenRect(tile, &row->transform());
  tile.transform().SetSiblingIndex(2);
  EXPECT_TRUE(RectNear(tile.ScreenRect(), dropped));
  UpdateCanvasLayouts();
  EXPECT_EQ(tile.transform().GetSiblingIndex(), 2);
  EXPECT_TRUE(RectNear(tile.ScreenRect(), Rect{slot.x + 2 * 135, slot.y, slot.width, slot.height}))
      << "the last slot: two tiles and two gaps of 90 and 10 units, scaled by 1.5";
}

}  // namespace
}  // namespace vindra::test
