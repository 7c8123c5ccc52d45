// Looks several toys share: a soft light, glossy and wooden surfaces, a soft shadow under what
// stands on the ground or lies just above the backdrop, and soft clouds far behind.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/graphics/SceneKit.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/procedural/WoodGrain.h"

namespace vindra {

class Transform;

// A gentle key light from `eulerDegrees` over a cool ambient, for pastel toys that would wash out
// under the full-strength default.
LightDef SoftLight(const vec3& eulerDegrees);

// The lit material with its gloss (0 matt .. 1 mirror-like) and metalness.
std::shared_ptr<Material> Glossy(const std::string& name, const Color& color, float gloss, float metallic = 0);
// A lit surface showing `grain`, the wood of planks, handles and pencils.
std::shared_ptr<Material> WoodSurface(const std::string& name, const WoodGrainDef& grain, float gloss);

// A soft dark blot lying on the floor (y up) under something, `size` across, centred on `at`.
MeshRenderer* MakeFloorShadow(const std::string& name, const vec3& at, vec2 size, float opacity,
                              Transform* parent = nullptr);
// A soft round shade facing -z, `size` across, at `localPosition` under `parent`: placed on what
// lies behind a piece, it makes the piece read as lying just above it.
MeshRenderer* MakeSoftShade(Transform& parent, vec2 size, const vec3& localPosition, const Color& color);

struct CloudDef {
  vec3 at;  // world; far behind what the toy is played with
  float width;
};
// Soft white puffs facing the camera, drawn before everything else.
void MakeClouds(std::span<const CloudDef> clouds);

}  // namespace vindra
