// Tween shortcuts for widgets; like the transform ones, they die with their component and are
// found by Tweens::Kill(&component).
#pragma once

#include "engine/tween/Tweens.h"

namespace vindra {

class CanvasGroup;
class Graphic;
class UiImage;
class RectTransform;

namespace Tweens {

Tween& DOFade(CanvasGroup& group, float endAlpha, float duration);
Tween& DOFade(Graphic& graphic, float endAlpha, float duration);
Tween& DOColor(Graphic& graphic, const Color& end, float duration);
Tween& DOFillAmount(UiImage& image, float end, float duration);
Tween& DOAnchorPos(RectTransform& rect, vec2 end, float duration);

}  // namespace Tweens
}  // namespace vindra
