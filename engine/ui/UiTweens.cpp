// Widget tween shortcuts.
#include "engine/ui/UiTweens.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiImage.h"

namespace vindra::Tweens {

namespace {
// The getters and setters below capture their widget by reference, so a tween must not outlive it.
// Passing the component as target ties the two together; a new shortcut has to go through here as
// well.
Tween& On(Tween& tween, const Component& target) { return tween.SetTarget(&target, &target); }
}  // namespace

Tween& DOFade(CanvasGroup& group, float endAlpha, float duration) {
  return On(To([&group] { return group.alpha; }, [&group](const float& a) { group.alpha = a; }, endAlpha, duration),
            group);
}

Tween& DOFade(Graphic& graphic, float endAlpha, float duration) {
  // Only alpha is written, so the other channels can change meanwhile. DOColor writes all four,
  // and the two would compete for alpha on one graphic.
  return On(To([&graphic] { return graphic.color.a; }, [&graphic](const float& a) { graphic.color.a = a; }, endAlpha,
               duration),
            graphic);
}

Tween& DOColor(Graphic& graphic, const Color& end, float duration) {
  return On(To([&graphic] { return graphic.color; }, [&graphic](const vec4& c) { graphic.color = c; }, end, duration),
            graphic);
}

Tween& DOFillAmount(UiImage& image, float end, float duration) {
  // The change shows only while the image's type is Filled; BuildShape ignores the amount
  // otherwise.
  return On(To([&image] { return image.fillAmount; }, [&image](const float& f) { image.fillAmount = f; }, end,
               duration),
            image);
}

Tween& DOAnchorPos(RectTransform& rect, vec2 end, float duration) {
  return On(To([&rect] { return rect.anchoredPosition; }, [&rect](const vec2& p) { rect.anchoredPosition = p; }, end,
               duration),
            rect);
}

}  // namespace vindra::Tweens
