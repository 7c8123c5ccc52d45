// What every toy scene starts from: the camera, the light and a soft backdrop (a flat stage for
// the screen-space toys); and the empty markers scenes place.
#pragma once

#include "engine/graphics/SceneKit.h"

namespace vindra {

struct ToyStageDef {
  CameraDef camera;
  LightDef light;
  Color backdropTop = Hex(0xe8e4ff);
  Color backdropBottom = Hex(0xffe9ef);
  float backdropDistance = 60;  // from the camera; beyond everything the toy shows
  bool backdropFollowsCamera = false;  // for a camera that moves: the backdrop stays behind it
};

// Returns the main camera.
Camera* MakeToyStage(const ToyStageDef& def = {});

// An empty object that marks a place: where things start, go or are bounded.
GameObject* MakeMarker(const std::string& name, const vec3& position);
// The stage of the flat, screen-space toys: an orthographic camera looking along +z from z = -10,
// a hundred pixels a world unit on the 720 × 1280 screen (x from -3.6 to 3.6, y from -6.4 to 6.4),
// and the backdrop's gradient. Returns the camera.
Camera* MakeFlatStage(Color backdropTop, Color backdropBottom);

}  // namespace vindra
