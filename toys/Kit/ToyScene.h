// What every toy scene starts from: the camera, the light and a soft backdrop; and the soft shade
// that sets a toy's pieces off from what lies behind them.
#pragma once

#include "engine/graphics/SceneKit.h"
#include "engine/procedural/WoodGrain.h"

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

// A lit surface of `color` with the lighting's "_Glossiness" and "_Metallic" (0..1).
std::shared_ptr<Material> MakeSurface(const std::string& name, const Color& color, float gloss, float metallic = 0);

// A lit surface showing `grain`, the wood of planks, handles and pencils.
std::shared_ptr<Material> MakeWoodSurface(const std::string& name, const WoodGrainDef& grain, float gloss);

// A soft round shade (a glow on an unlit quad facing -z, `size` across) at `localPosition` under
// `parent`: placed on what lies behind a piece, it makes the piece read as lying just above it.
MeshRenderer* MakeSoftShade(Transform& parent, vec2 size, const vec3& localPosition, const Color& color);

}  // namespace vindra
