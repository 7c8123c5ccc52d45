// What every toy scene starts from: the camera, the light and a soft backdrop; and the soft shade
// that sets a toy's pieces off from what lies behind them.
#pragma once

#include "engine/graphics/SceneKit.h"

namespace vindra {

struct ToyStageDef {
  CameraDef camera;
  LightDef light;
  Color backdropTop = Hex(0xe8e4ff);
  Color backdropBottom = Hex(0xffe9ef);
  float backdropDistance = 60;  // from the camera; beyond everything the toy shows
};

// Returns the main camera.
Camera* MakeToyStage(const ToyStageDef& def = {});

// A soft round shade (a glow on an unlit quad facing -z, `size` across) at `localPosition` under
// `parent`: placed on what lies behind a piece, it makes the piece read as lying just above it.
MeshRenderer* MakeSoftShade(Transform& parent, vec2 size, const vec3& localPosition, const Color& color);

}  // namespace vindra
