// The toy's build-list entry.
#include "toys/Game_54/Game_54.h"

#include "toys/Game_54/PumpSounds.h"
#include "toys/Game_54/scene.h"
#include "toys/Kit/BalloonPictures.h"

namespace vindra {

// Ties the toy's name, colour and icon to its scene builder, its pump sound and the balloon
// pictures.
ToyEntry Game_54Toy() {
  return {{"Game_54", "Balloon Pump", Hex(0xa9d8f5), DrawBalloonPumpIcon}, BuildBalloonPumpScene, PumpSounds(),
          BalloonPictureDraws(false)};
}

}  // namespace vindra
