// A scale tween of a widget: its rectangle grows about its pivot, with what it holds, and the
// tween ends exactly on the scale it was sent to.
#include <gtest/gtest.h>

#include "engine/tween/Tweens.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

TEST_F(UiTest, AScaleTweenGrowsAWidgetAboutItsPivotAndEndsOnItsScale) {
  UiImage* circle = Widget("circle", {360, 640}, {300, 300});
  UiImage* inside = Widget("inside", {150, 150}, {100, 100}, &circle->transform());
  Tweens::DOScale(circle->transform(), 1.3f, 3.5f);
  Frames(105);
  const float halfway = circle->GetComponent<RectTransform>()->ScreenRect().width;
  EXPECT_GT(halfway, 300);
  EXPECT_LT(halfway, 390);
  Frames(106);
  EXPECT_EQ(circle->transform().LocalScale(), vec3(1.3f));
  EXPECT_TRUE(RectNear(circle->GetComponent<RectTransform>()->ScreenRect(), {165, 445, 390, 390}));
  EXPECT_TRUE(RectNear(inside->GetComponent<RectTransform>()->ScreenRect(), {295, 575, 130, 130}));
}

}  // namespace
}  // namespace vindra::test
