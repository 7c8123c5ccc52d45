// Every toy of the app, one line each, in build order after the shell's scenes.
#include "app/BuildList.h"

#include "toys/Game_12/Game_12.h"
#include "toys/Game_20/Game_20.h"
#include "toys/Game_26/Game_26.h"
#include "toys/Game_34/Game_34.h"
#include "toys/Game_41/Game_41.h"
#include "toys/Game_63/Game_63.h"
#include "toys/Game_65/Game_65.h"
#include "toys/Game_66/Game_66.h"
#include "toys/Sandbox/Sandbox.h"
#include "toys/ShatterSplit/ShatterSplit.h"

namespace vindra {

std::vector<ToyEntry> AllToys() {
  return {
      Game_63Toy(),
      Game_12Toy(),
      ShatterSplitToy(),
      Game_66Toy(),
      Game_20Toy(),
      Game_41Toy(),
      Game_65Toy(),
      Game_26Toy(),
      Game_34Toy(),
      // The playground of the engine's kits closes the home menu.
      SandboxToy(),
  };
}

}  // namespace vindra
