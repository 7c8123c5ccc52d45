// The toy's build-list entry.
#include "toys/Game_50/Game_50.h"

#include "toys/Game_50/CrocSounds.h"
#include "toys/Game_50/scene.h"
#include "ui/UIMain.h"

namespace vindra {

ToyEntry Game_50Toy() {
  // Icon and scene are handed over as functions to call; only the sound recipes are made here.
  return {{"Game_50", UIMain::ReturnName(47), Hex(0x9edcae), DrawCrocodileIcon}, BuildCrocodileScene, CrocSounds()};
}

}  // namespace vindra
