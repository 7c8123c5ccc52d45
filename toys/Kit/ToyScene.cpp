// The common stage of a toy scene.
#include "toys/Kit/ToyScene.h"

namespace vindra {

Camera* MakeToyStage(const ToyStageDef& def) {
  Camera* camera = MakeCamera(def.camera);
  MakeLight(def.light);
  MakeBackdrop(*camera, def.backdropTop, def.backdropBottom);
  return camera;
}

Camera* MakeFlatStage(Color backdropTop, Color backdropBottom) {
  ToyStageDef stage;
  stage.camera = {{0, 0, -10}, {0, 0, 0}, 40, backdropTop, true, 6.4f};
  stage.backdropTop = backdropTop;
  stage.backdropBottom = backdropBottom;
  return MakeToyStage(stage);
}

}  // namespace vindra
