// The toy's build-list entry.
#include "toys/Shatter/Shatter.h"

#include "toys/Kit/ToyScene.h"

namespace vindra {

ToyEntry ShatterToy() {
  return {{"Shatter", "Shatter & Split", Hex(0xa8c8ff), nullptr}, [](Scene&) { MakeToyStage(); }};
}

}  // namespace vindra
