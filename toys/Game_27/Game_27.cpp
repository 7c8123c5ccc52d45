// The toy's build-list entry.
#include "toys/Game_27/Game_27.h"

#include "toys/Game_27/PuzzleSounds.h"
#include "toys/Game_27/scene.h"
#include "ui/UIMain.h"

namespace vindra {

// Bundles the menu card, the scene builder and the toy's own clip recipes; icon and scene go in as
// functions.
ToyEntry Game_27Toy() {
  return {{"Game_27", UIMain::ReturnName(25), Hex(0xefcf9c), DrawNumberPuzzleIcon}, BuildNumberPuzzleScene,
          PuzzleSounds()};
}

}  // namespace vindra
