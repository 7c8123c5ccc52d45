// Grid and stack placement, padding, spacing, alignment and the fitted size.
#include <gtest/gtest.h>

#include "engine/ui/CanvasWalk.h"
#include "engine/ui/GridLayoutGroup.h"
#include "engine/ui/StackLayoutGroup.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

class LayoutGroupTest : public UiTest {
 protected:
  // A 500-unit wide panel whose top edge is at y = 1000 and left edge at x = 100.
  template <class Group>
  Group* Panel(int children) {
    // The pivot is the top left corner, so when a group fits the panel's height the top edge stays
    // at 1000 and the panel grows downwards.
    RectTransform* panel = CreateRect("panel", canvas->transform());
    panel->anchorMin = panel->anchorMax = vec2(0);
    panel->pivot = {0, 1};
    panel->anchoredPosition = {100, 1000};
    panel->sizeDelta = {500, 0};
    // The widths 50, 60 and 70 differ so that a test can tell whether a group keeps its children's
    // sizes. The position does not matter, because the layout sets it.
    for (int i = 0; i < children; ++i) Place(CreateRect("item", panel->transform()), vec2(0), {50 + 10 * i, 40});
    return panel->gameObject().AddComponent<Group>();
  }
  // Looks the child up by sibling index, which still counts inactive children.
  static Rect RectOf(Component* group, int child) {
    return group->transform().GetChild(child)->gameObject().GetComponent<RectTransform>()->ScreenRect();
  }
};

TEST_F(LayoutGroupTest, GridFillsRowsLeftToRightFromTheTopLeft) {
  auto* grid = Panel<GridLayoutGroup>(7);
  grid->cellSize = {100, 80};
  grid->spacing = {10, 20};
  grid->padding = {5, 0, 7, 3};
  // The order is left, right, top, bottom.
  grid->constraintCount = 3;
  // Six active children in three columns make two rows. Child 5 moves into the cell that child 4
  // would have taken, at x = 105 + 110 = 215.
  grid->transform().GetChild(4)->gameObject().SetActive(false);  // inactive children take no cell
  // The sizes and positions checked below exist only after this pass, so it must come after the
  // last change to the group.
  UpdateCanvasLayouts();
  EXPECT_FLOAT_EQ(grid->GetComponent<RectTransform>()->Size().y, 7 + 3 + 2 * 80 + 20);
  // The first cell starts at 100 + 5 = 105, and its bottom is 1000 - 7 - 80 = 913. The second row
  // is one cell and one gap lower, 913 - 100 = 813.
  EXPECT_TRUE(RectNear(RectOf(grid, 0), Rect{105, 913, 100, 80}));
  EXPECT_TRUE(RectNear(RectOf(grid, 2), Rect{325, 913, 100, 80}));
  EXPECT_TRUE(RectNear(RectOf(grid, 3), Rect{105, 813, 100, 80}));
  EXPECT_TRUE(RectNear(RectOf(grid, 5), Rect{215, 813, 100, 80}));
  EXPECT_TRUE(RectNear(RectOf(grid, 6), Rect{325, 813, 100, 80}));
}

// Centring counts the columns in use, not the four allowed: (500 - 220) / 2 = 140 is left on each
// side, so the first cell starts at 240 and the second at 240 + 120 = 360.
TEST_F(LayoutGroupTest, GridCentresItsColumnsWhenAligned) {
  auto* grid = Panel<GridLayoutGroup>(2);
  grid->cellSize = {100, 100};
  grid->spacing = {20, 0};
  grid->constraintCount = 4;  // two used columns, 220 wide, in 500
  grid->childAlignment = TextAnchor::UpperCenter;
  UpdateCanvasLayouts();
  EXPECT_TRUE(RectNear(RectOf(grid, 0), Rect{240, 900, 100, 100}));
  EXPECT_TRUE(RectNear(RectOf(grid, 1), Rect{360, 900, 100, 100}));
}

// The panel's right edge is at 600, so the 50-wide child starts at 550 and the 70-wide one at 530.
// The first bottom edge is 1000 - 4 - 40 = 956, and each further child is 46 lower, which gives
// 864 for the third.
TEST_F(LayoutGroupTest, VerticalStackKeepsChildSizesAndFitsItsHeight) {
  auto* stack = Panel<VerticalLayoutGroup>(3);
  stack->spacing = 6;
  stack->padding = {0, 0, 4, 4};
  stack->childAlignment = TextAnchor::UpperRight;
  UpdateCanvasLayouts();
  EXPECT_FLOAT_EQ(stack->GetComponent<RectTransform>()->Size().y, 4 + 3 * 40 + 2 * 6 + 4);
  EXPECT_TRUE(RectNear(RectOf(stack, 0), Rect{550, 956, 50, 40}));
  EXPECT_TRUE(RectNear(RectOf(stack, 2), Rect{530, 864, 70, 40}));
}

// Here the width is fitted, replacing the panel's 500 with 208. The second child starts at 100 + 8
// + 50 + 10 = 168 and the third at 168 + 60 + 10 = 238.
TEST_F(LayoutGroupTest, HorizontalStackRunsLeftToRight) {
  auto* stack = Panel<HorizontalLayoutGroup>(3);
  stack->spacing = 10;
  stack->padding = {8, 0, 0, 0};
  UpdateCanvasLayouts();
  EXPECT_FLOAT_EQ(stack->GetComponent<RectTransform>()->Size().x, 8 + 50 + 60 + 70 + 2 * 10);
  EXPECT_TRUE(RectNear(RectOf(stack, 1), Rect{168, 960, 60, 40}));
  EXPECT_TRUE(RectNear(RectOf(stack, 2), Rect{238, 960, 70, 40}));
}

}  // namespace
}  // namespace vindra::test
