// Widget tweens reach their end and die with their component.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

TEST_F(UiTest, ShortcutsTweenWidgetValues) {
  UiImage* bar = Widget("bar", {100, 100}, {100, 10});
  auto* group = bar->gameObject().AddComponent<CanvasGroup>();
  Tweens::DOFade(*group, 0, 0.5f);
  Tweens::DOFillAmount(*bar, 0.3f, 0.5f);
  Tweens::DOColor(*bar, Colors::red, 0.5f);
  Tweens::DOAnchorPos(*bar->GetComponent<RectTransform>(), {40, 60}, 0.5f);
  Frames(31);
  EXPECT_FLOAT_EQ(group->alpha, 0);
  EXPECT_FLOAT_EQ(bar->fillAmount, 0.3f);
  EXPECT_EQ(bar->color, Colors::red);
  EXPECT_EQ(bar->GetComponent<RectTransform>()->anchoredPosition, vec2(40, 60));
}

TEST_F(UiTest, TweensOfADestroyedWidgetStop) {
  UiImage* bar = Widget("bar", {100, 100}, {100, 10});
  Tweens::DOFillAmount(*bar, 0, 1);
  Tweens::DOFade(*bar, 0, 1);
  Frames(10);
  Destroy(&bar->gameObject());
  Frames(60);  // a tween writing into the freed image would show under the sanitizer
  EXPECT_EQ(Tweens::Kill(bar), 0);
}

}  // namespace
}  // namespace vindra::test
