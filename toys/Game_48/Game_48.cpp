// The toy's build-list entry.
#include "toys/Game_48/Game_48.h"

#include "toys/Game_48/PencilIcon.h"
#include "toys/Game_48/PencilSounds.h"
#include "toys/Game_48/scene.h"
#include "ui/UIMain.h"

namespace vindra {

// Hands over the icon drawer and scene builder as functions to call later; PencilSounds() is
// evaluated right here.
ToyEntry Game_48Toy() {
  return {{"Game_48", UIMain::ReturnName(45), Hex(0xbda6f0), DrawPencilIcon}, BuildPencilScene, PencilSounds()};
}

}  // namespace vindra
