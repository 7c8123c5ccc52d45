// The toy's build-list entry.
#include "toys/Game_10/Game_10.h"

#include "toys/Game_10/SwitchSounds.h"
#include "toys/Game_10/scene.h"
#include "ui/UIMain.h"

namespace vindra {

// Bundles the card's name, colour and icon drawer with the scene builder and the toy's sound
// recipes.
ToyEntry Game_10Toy() {
  return {{"Game_10", UIMain::ReturnName(1), Hex(0xffd7a0), DrawSwitchBoardIcon}, BuildSwitchBoardScene, SwitchSounds()};
}

}  // namespace vindra
