// The toy's build-list entry.
#include "toys/Game_63/Game_63.h"

#include "toys/Kit/ToyScene.h"

namespace vindra {

ToyEntry Game_63Toy() {
  return {{"Game_63", "Pop It", Hex(0xf7a8b8), nullptr}, [](Scene&) { MakeToyStage(); }};
}

}  // namespace vindra
