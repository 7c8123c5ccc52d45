// The reference-resolution scaler over phone and tablet screens, portrait and landscape.
#include <gtest/gtest.h>

#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

// A match of 0 scales by the width ratio alone and 1 by the height ratio alone; values between
// blend the two. The ratios are taken against 720 by 1280.
struct ScaleCase {
  ivec2 screen;
  float match;
  float expected;
};

class CanvasScalerTest : public UiTest, public ::testing::WithParamInterface<ScaleCase> {};

// The screen size and match are changed without running a frame, so the scale and the rectangles
// must follow the current values when they are read.
TEST_P(CanvasScalerTest, ScaleBlendsWidthAndHeightRatiosInLogSpace) {
  const ScaleCase& c = GetParam();
  engine->screen.width = c.screen.x;
  engine->screen.height = c.screen.y;
  canvas->matchWidthOrHeight = c.match;
  EXPECT_NEAR(canvas->ScaleFactor(), c.expected, 1e-4f);
  const Rect root = canvas->GetComponent<RectTransform>()->LayoutRect();
  // The root is laid out in canvas units, so units times scale must give back the pixels: at scale
  // 1.5, a 1080 by 2340 screen is 720 by 1560 units.
  EXPECT_NEAR(root.width * c.expected, c.screen.x, 1e-2f);
  EXPECT_NEAR(root.height * c.expected, c.screen.y, 1e-2f);
  EXPECT_TRUE(RectNear(canvas->GetComponent<RectTransform>()->ScreenRect(), Rect{0, 0, float(c.screen.x), float(c.screen.y)}));
}

// For 1080 by 2340 the ratios are 1.5 and 1.828125, and a match of 0.5 gives the square root of
// their product, about 1.65596, where a plain average would give 1.664. For 1280 by 720 the ratios
// 1.7778 and 0.5625 cancel out to exactly 1.
INSTANTIATE_TEST_SUITE_P(Screens, CanvasScalerTest,
                         ::testing::Values(ScaleCase{{720, 1280}, 0, 1}, ScaleCase{{720, 1280}, 1, 1},
                                           ScaleCase{{1080, 2340}, 0, 1.5f}, ScaleCase{{1080, 2340}, 1, 1.828125f},
                                           ScaleCase{{1080, 2340}, 0.5f, 1.6559552f},
                                           ScaleCase{{1440, 2560}, 0, 2}, ScaleCase{{1440, 2560}, 0.5f, 2},
                                           ScaleCase{{1280, 720}, 0, 1.7777778f}, ScaleCase{{1280, 720}, 1, 0.5625f},
                                           ScaleCase{{1280, 720}, 0.5f, 1}));

// The panel keeps its placed rectangle, 200 - 50 = 150 and 300 - 25 = 275, instead of filling the
// screen as a root does. Its sorting order does not put it in the list of roots either.
TEST_F(UiTest, NestedCanvasLaysOutAsPartOfItsRoot) {
  RectTransform* panel = Place(CreateRect("panel", canvas->transform()), {200, 300}, {100, 50});
  panel->gameObject().AddComponent<Canvas>()->sortingOrder = 5;
  EXPECT_TRUE(RectNear(panel->ScreenRect(), Rect{150, 275, 100, 50}));
  EXPECT_EQ(Canvas::RootsInDrawOrder(), std::vector<Canvas*>{canvas});
}

}  // namespace
}  // namespace vindra::test
