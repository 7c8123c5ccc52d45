// The home menu scene (number 1): a calm backdrop and a scrollable grid of toy cards.
#pragma once

#include <vector>

#include "engine/procedural/ImageCache.h"

namespace vindra {
class Scene;
void BuildHomeMenuScene(Scene& scene);
// The card icons of every toy in the catalog, by the names the menu takes them from
// ProceduralImages: drawn in the background at start, building the home menu (at boot and after
// every toy, behind the loading screen) does not draw them.
std::vector<ImageCache::NamedDraw> ToyCardIcons();
}  // namespace vindra
