// The common stage of a toy scene.
#include "toys/Kit/ToyScene.h"

namespace vindra {

Camera* MakeToyStage(const ToyStageDef& def) {
  Camera* camera = MakeCamera(def.camera);
  MakeLight(def.light);
  MeshRenderer* backdrop = MakeBackdrop(*camera, def.backdropTop, def.backdropBottom);
  if (def.backdropFollowsCamera) backdrop->transform().SetParent(&camera->transform(), true);
  return camera;
}

}  // namespace vindra
