// What every toy scene starts from: the camera, the light and a soft backdrop.
#pragma once

#include "engine/graphics/SceneKit.h"

namespace vindra {

struct ToyStageDef {
  CameraDef camera;
  LightDef light;
  Color backdropTop = Hex(0xe8e4ff);
  Color backdropBottom = Hex(0xffe9ef);
  bool backdropFollowsCamera = false;  // for a camera that moves: the backdrop stays behind it
};

// Returns the main camera.
Camera* MakeToyStage(const ToyStageDef& def = {});

}  // namespace vindra
