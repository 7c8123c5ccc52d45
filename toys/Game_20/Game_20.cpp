// The toy's build-list entry.
#include "toys/Game_20/Game_20.h"

#include "toys/Kit/ToyScene.h"

namespace vindra {

ToyEntry Game_20Toy() {
  return {{"Game_20", "Slime", Hex(0xc9b6f2), nullptr}, [](Scene&) { MakeToyStage(); }};
}

}  // namespace vindra
