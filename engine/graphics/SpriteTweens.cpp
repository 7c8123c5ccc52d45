// Sprite tween shortcuts.
#include "engine/graphics/SpriteTweens.h"

#include "engine/graphics/SpriteRenderer.h"

namespace vindra::Tweens {

// Builds tweens that read and write a sprite's colour by reference, with the sprite as their
// target. The fade touches alpha alone, while the colour tween writes alpha too, so running both
// makes them compete for it.
Tween& DOFade(SpriteRenderer& sprite, float endAlpha, float duration) {
  return To([&sprite] { return sprite.color.a; }, [&sprite](const float& a) { sprite.color.a = a; }, endAlpha, duration)
      .SetTarget(&sprite);
}

Tween& DOColor(SpriteRenderer& sprite, const Color& end, float duration) {
  return To([&sprite] { return sprite.color; }, [&sprite](const vec4& c) { sprite.color = c; }, end, duration)
      .SetTarget(&sprite);
}

}  // namespace vindra::Tweens
