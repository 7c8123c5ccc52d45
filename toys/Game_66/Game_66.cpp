// The toy's build-list entry.
#include "toys/Game_66/Game_66.h"

#include "toys/Kit/ToyScene.h"

namespace vindra {

ToyEntry Game_66Toy() {
  return {{"Game_66", "ASMR Slicing", Hex(0xffd3a5), nullptr}, [](Scene&) { MakeToyStage(); }};
}

}  // namespace vindra
