// What every toy scene starts from: the camera, the light and a soft backdrop; and the empty
// markers scenes place.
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

// An empty object that marks a place: where things start, go or are bounded.
GameObject* MakeMarker(const std::string& name, const vec3& position);

}  // namespace vindra
