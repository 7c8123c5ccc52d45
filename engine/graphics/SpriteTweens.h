// Colour and fade tweens of sprites; like the transform ones, they die with their sprite and are
// found by Tweens::Kill(&sprite).
#pragma once

#include "engine/tween/Tweens.h"

namespace vindra {

class SpriteRenderer;

namespace Tweens {

Tween& DOFade(SpriteRenderer& sprite, float endAlpha, float duration);
Tween& DOColor(SpriteRenderer& sprite, const Color& end, float duration);

}  // namespace Tweens
}  // namespace vindra
