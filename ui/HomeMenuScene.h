// The home menu scene (number 1): a calm backdrop and a scrollable grid of toy cards.
#pragma once

namespace vindra {
class Scene;
void BuildHomeMenuScene(Scene& scene);
// Draws the card icons of every toy in the catalog on a background thread, so that building the
// home menu (at boot and after every toy, behind the loading screen) does not draw them.
void WarmToyCardIcons();
}  // namespace vindra
