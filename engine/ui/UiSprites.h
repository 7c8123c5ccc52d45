// Procedural sprites for a soft, rounded look with no asset files: white shapes that an Image's
// colour tints, made once per process and shared.
#pragma once

#include <memory>

#include "engine/graphics/Texture.h"

namespace vindra {

// The slices of a sliced sprite that are opaque white throughout, texels and filtering alike.
enum class SolidSlices { None, Centre, CentreAndSides };

struct UiSprite {
  std::shared_ptr<Texture> texture;
  vec4 border{0};  // left, bottom, right, top in sprite pixels; non-zero: meant to be drawn sliced
  SolidSlices solid = SolidSlices::None;
};

namespace UiSprites {

// A rounded rectangle, 9-sliced so that any size keeps its corners; `radius` in sprite pixels,
// which are canvas units at a pixelsPerUnitMultiplier of 1. A rectangle as high as twice the
// radius gives a pill.
UiSprite RoundedRect(int radius);
// A disc 128 pixels across, for round badges and slider handles.
UiSprite Circle();
// The blurred shadow of a rounded rectangle, 9-sliced: opaque inside, fading over `blur` pixels
// around it. Tint it with a dark, translucent colour and place it a little larger than its panel.
UiSprite SoftShadow(int radius, int blur);
// A check mark for toggles, 64 pixels square.
UiSprite Checkmark();

}  // namespace UiSprites
}  // namespace vindra
