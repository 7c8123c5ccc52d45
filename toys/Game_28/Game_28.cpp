// The toy's build-list entry.
#include "toys/Game_28/Game_28.h"

#include "toys/Game_28/FlowerSounds.h"
#include "toys/Game_28/scene.h"
#include "ui/UIMain.h"

namespace vindra {

// Joins the card's name, colour and icon to the scene builder and the flower's sound recipe.
ToyEntry Game_28Toy() {
  return {{"Game_28", UIMain::ReturnName(26), Hex(0xf4b6cb), DrawFlowerIcon}, BuildFlowerScene, FlowerSounds()};
}

}  // namespace vindra
