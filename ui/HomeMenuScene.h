// The home menu scene (number 1): a calm backdrop and a scrollable grid of toy cards.
#pragma once

namespace vindra {
class Scene;
void BuildHomeMenuScene(Scene& scene);
}  // namespace vindra
