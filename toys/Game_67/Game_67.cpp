// The toy's build-list entry.
#include "toys/Game_67/Game_67.h"

#include "toys/Game_67/SortSounds.h"
#include "toys/Game_67/scene.h"
#include "ui/UIMain.h"

namespace vindra {

// Passes the icon and scene functions along uncalled, while the title and sounds are fetched right
// here.
ToyEntry Game_67Toy() {
  return {{"Game_67", UIMain::ReturnName(37), Hex(0xb8b4f0), DrawColorSortIcon}, BuildColorSortScene, SortSounds()};
}

}  // namespace vindra
