// The common stage of a toy scene.
#include "toys/Kit/ToyScene.h"

namespace vindra {

Camera* MakeToyStage(const ToyStageDef& def) {
  Camera* camera = MakeCamera(def.camera);
  MakeLight(def.light);
  MakeBackdrop(*camera, def.backdropTop, def.backdropBottom, def.backdropDistance);
  return camera;
}

}  // namespace vindra
