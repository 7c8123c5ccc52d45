// The toy's build-list entry.
#include "toys/Game_56/Game_56.h"

#include "toys/Game_56/scene.h"
#include "toys/Kit/BalloonPictures.h"
#include "ui/UIMain.h"

namespace vindra {

ToyEntry Game_56Toy() {
  // The empty braces stand where Game_55Toy passes its sounds: this toy lists no clip recipes of
  // its own.
  return {{"Game_56", UIMain::ReturnName(2), Hex(0xf7b2c8), DrawBalloonWallIcon}, BuildBalloonWallScene, {},
          BalloonPictureDraws(true)};
}

}  // namespace vindra
