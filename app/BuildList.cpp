// Every toy of the app, one line each, in build order after the shell's scenes.
#include "app/BuildList.h"

#include "toys/Game_10/Game_10.h"
#include "toys/Game_11/Game_11.h"
#include "toys/Game_12/Game_12.h"
#include "toys/Game_13/Game_13.h"
#include "toys/Game_15/Game_15.h"
#include "toys/Game_16/Game_16.h"
#include "toys/Game_18/Game_18.h"
#include "toys/Game_20/Game_20.h"
#include "toys/Game_21/Game_21.h"
#include "toys/Game_26/Game_26.h"
#include "toys/Game_27/Game_27.h"
#include "toys/Game_28/Game_28.h"
#include "toys/Game_29/Game_29.h"
#include "toys/Game_33/Game_33.h"
#include "toys/Game_34/Game_34.h"
#include "toys/Game_36/Game_36.h"
#include "toys/Game_37/Game_37.h"
#include "toys/Game_38/Game_38.h"
#include "toys/Game_39/Game_39.h"
#include "toys/Game_41/Game_41.h"
#include "toys/Game_42/Game_42.h"
#include "toys/Game_46/Game_46.h"
#include "toys/Game_48/Game_48.h"
#include "toys/Game_5/Game_5.h"
#include "toys/Game_50/Game_50.h"
#include "toys/Game_51/Game_51.h"
#include "toys/Game_54/Game_54.h"
#include "toys/Game_55/Game_55.h"
#include "toys/Game_56/Game_56.h"
#include "toys/Game_57/Game_57.h"
#include "toys/Game_58/Game_58.h"
#include "toys/Game_59/Game_59.h"
#include "toys/Game_60/Game_60.h"
#include "toys/Game_63/Game_63.h"
#include "toys/Game_64/Game_64.h"
#include "toys/Game_65/Game_65.h"
#include "toys/Game_66/Game_66.h"
#include "toys/Game_67/Game_67.h"
#include "toys/Game_70/Game_70.h"
#include "toys/Game_71/Game_71.h"
#include "toys/Sandbox/Sandbox.h"
#include "toys/ShatterSplit/ShatterSplit.h"

namespace vindra {

// Calls the factory function of each toy module and gathers the entries into one vector. The order
// matters: MakeAppContent walks the vector from front to back, so a toy's place here settles its
// build number and its place in the catalog. Adding a toy takes an include above and a call in
// this list.
std::vector<ToyEntry> AllToys() {
  // Build numbers 0 and 1 belong to the shell's scenes, so Game_63 becomes 2, Game_12 becomes 3
  // and Sandbox, the forty-second entry, becomes 43. Inserting or moving a line shifts the numbers
  // behind it, and with them what a numeric --scene opens; scene names stay put. The vector copies
  // its elements out of the braced list, so ToyEntry has to stay copyable.
  return {
      Game_63Toy(),
      Game_12Toy(),
      ShatterSplitToy(),
      Game_66Toy(),
      Game_20Toy(),
      Game_46Toy(),
      Game_10Toy(),
      Game_50Toy(),
      Game_64Toy(),
      Game_57Toy(),
      Game_21Toy(),
      Game_70Toy(),
      Game_36Toy(),
      Game_60Toy(),
      Game_56Toy(),
      Game_54Toy(),
      Game_11Toy(),
      Game_38Toy(),
      Game_51Toy(),
      Game_16Toy(),
      Game_15Toy(),
      Game_28Toy(),
      Game_27Toy(),
      Game_67Toy(),
      Game_55Toy(),
      Game_13Toy(),
      Game_37Toy(),
      Game_29Toy(),
      Game_71Toy(),
      Game_58Toy(),
      Game_33Toy(),
      Game_39Toy(),
      Game_59Toy(),
      Game_41Toy(),
      Game_65Toy(),
      Game_26Toy(),
      Game_34Toy(),
      Game_42Toy(),
      Game_18Toy(),
      Game_48Toy(),
      Game_5Toy(),
      // The playground of the engine's kits closes the home menu.
      SandboxToy(),
  };
}

}  // namespace vindra
