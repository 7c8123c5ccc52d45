// The toy's build-list entry and its home-menu icon.
#include "toys/Game_41/Game_41.h"

#include "toys/Game_41/FruitIcon.h"
#include "toys/Game_41/FruitSounds.h"
#include "toys/Game_41/scene.h"
#include "ui/UIMain.h"

namespace vindra {

ToyEntry Game_41Toy() {
  return {{"Game_41", UIMain::ReturnName(38), Hex(0xbfe6a8), DrawFruitIcon}, BuildFruitScene, FruitSounds()};
}

}  // namespace vindra
