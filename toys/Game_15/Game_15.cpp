// The toy's build-list entry.
#include "toys/Game_15/Game_15.h"

#include "toys/Game_15/BallSounds.h"
#include "toys/Game_15/scene.h"
#include "ui/UIMain.h"

namespace vindra {

// Joins the toy's name, colour and icon drawer with its scene builder and its sound recipes.
ToyEntry Game_15Toy() {
  return {{"Game_15", UIMain::ReturnName(6), Hex(0xa9dcc6), DrawBallTrayIcon}, BuildBallTrayScene, BallSounds()};
}

}  // namespace vindra
