// The toy's build-list entry.
#include "toys/Game_34/Game_34.h"

#include "toys/Game_34/BulbIcon.h"
#include "toys/Game_34/BulbSounds.h"
#include "toys/Game_34/scene.h"
#include "ui/UIMain.h"

namespace vindra {

// Bundles the home card, the scene builder and the sound recipes into the one entry that describes
// this toy.
ToyEntry Game_34Toy() {
  return {{"Game_34", UIMain::ReturnName(31), Hex(0xf7d68b), DrawBulbIcon}, BuildBulbScene, BulbSounds()};
}

}  // namespace vindra
