// The toy's build-list entry.
#include "toys/Game_12/Game_12.h"

#include "toys/Kit/ToyScene.h"

namespace vindra {

ToyEntry Game_12Toy() {
  return {{"Game_12", "Fidget Spinner", Hex(0xa8e6cf), nullptr}, [](Scene&) { MakeToyStage(); }};
}

}  // namespace vindra
