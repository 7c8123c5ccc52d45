// The toy's build-list entry.
#include "toys/Game_46/Game_46.h"

#include "toys/Game_46/CubeSounds.h"
#include "toys/Game_46/scene.h"
#include "ui/UIMain.h"

namespace vindra {

// Passes the icon drawer and scene builder along uncalled, while CubeSounds() runs whenever an
// entry is made.
ToyEntry Game_46Toy() {
  return {{"Game_46", UIMain::ReturnName(43), Hex(0xc7b5f3), DrawFidgetCubeIcon}, BuildFidgetCubeScene, CubeSounds()};
}

}  // namespace vindra
