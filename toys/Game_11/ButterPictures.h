// The butter toy's pictures, drawn in code: fresh pats, the smears they spread into, and the top of
// the slice of bread they sit on.
#pragma once

#include <memory>
#include <span>
#include <vector>

#include "engine/graphics/Texture.h"
#include "engine/procedural/ImageCache.h"

namespace vindra::game11 {

// Fresh pats, a little from above: a plain block, a block stamped with a flower and a curl. Each
// sits in the middle of its picture, which leaves room round it for a smear of the same size.
std::vector<std::shared_ptr<Texture>> MakePatPictures();
// Spread butter: glossy smears swept three ways, knife streaks along them and a ridge at the end.
std::vector<std::shared_ptr<Texture>> MakeSmearPictures();
// The pats and smears, for the app's start-up warm-up of pictures.
std::vector<ImageCache::NamedDraw> ButterPictureDraws();
// The slice's top over the bounds of `outline` (world units): a golden crust round a soft crumb,
// crust colour outside the outline.
std::shared_ptr<Texture> MakeSliceTop(std::span<const vec2> outline, int pixelsPerUnit);

}  // namespace vindra::game11
