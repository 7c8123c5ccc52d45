// The toy's build-list entry.
#include "toys/Game_70/Game_70.h"

#include "toys/Game_70/PumpTopSounds.h"
#include "toys/Game_70/scene.h"

namespace vindra {

ToyEntry Game_70Toy() {
  return {{"Game_70", "Pump Top", Hex(0xffd59e), DrawPumpTopIcon}, BuildPumpTopScene, PumpTopSounds()};
}

}  // namespace vindra
