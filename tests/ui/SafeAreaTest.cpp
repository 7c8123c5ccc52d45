// The safe area in canvas units and a panel fitted inside it.
#include <gtest/gtest.h>

#include "engine/ui/SafeArea.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

TEST_F(UiTest, NotchAndHomeBarBecomeCanvasUnitInsets) {
  engine->screen.width = 1080;  // scale 1.5 when matching the width
  engine->screen.height = 2340;
  engine->screen.safeArea = {0, 51, 1080, 2340 - 51 - 120};
  const SafeAreaInsets insets = SafeAreaInCanvasUnits(*canvas);
  EXPECT_FLOAT_EQ(insets.bottom, 34);
  EXPECT_FLOAT_EQ(insets.top, 80);
  EXPECT_FLOAT_EQ(insets.left, 0);

  RectTransform* panel = CreateRect("SafePanel", canvas->transform());
  panel->StretchToParent();
  FitToSafeArea(*panel, insets);
  EXPECT_TRUE(RectNear(panel->ScreenRect(), Rect{0, 51, 1080, 2340 - 51 - 120}));
}

TEST_F(UiTest, FullSafeAreaLeavesThePanelWhole) {
  RectTransform* panel = CreateRect("SafePanel", canvas->transform());
  panel->StretchToParent();
  FitToSafeArea(*panel, SafeAreaInCanvasUnits(*canvas));
  EXPECT_TRUE(RectNear(panel->ScreenRect(), Rect{0, 0, 720, 1280}));
}

}  // namespace
}  // namespace vindra::test
