// The toy's build-list entry.
#include "toys/Game_60/Game_60.h"

#include "toys/Game_60/scene.h"

namespace vindra {

ToyEntry Game_60Toy() { return {{"Game_60", "Fidget Hand", Hex(0xffc9d6), DrawFidgetHandIcon}, BuildFidgetHandScene}; }

}  // namespace vindra
