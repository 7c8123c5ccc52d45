// The toy's build-list entry.
#include "toys/Game_42/Game_42.h"

#include "toys/Game_42/HammerIcons.h"
#include "toys/Game_42/HammerSounds.h"
#include "toys/Game_42/scene.h"
#include "ui/UIMain.h"

namespace vindra {

// Passes the card drawer and scene builder as functions, while the name and sound list are made at
// the call.
ToyEntry Game_42Toy() {
  return {{"Game_42", UIMain::ReturnName(39), Hex(0xf4c9a8), DrawHammerCard}, BuildHammerScene, HammerSounds()};
}

}  // namespace vindra
