// Looks several toys share: a soft light, glossy surfaces, a soft shadow under what stands on
// the ground, and soft clouds far behind.
#pragma once

#include <memory>
#include <span>
#include <string>

#include "engine/graphics/SceneKit.h"
#include "engine/graphics/Material.h"
#include "engine/graphics/MeshRenderer.h"

namespace vindra {

class Transform;

// A gentle key light from `eulerDegrees` over a cool ambient, for pastel toys that would wash out
// under the full-strength default.
LightDef SoftLight(const vec3& eulerDegrees);

// The lit material with its gloss (0 matt .. 1 mirror-like) and metalness.
std::shared_ptr<Material> Glossy(const std::string& name, const Color& color, float gloss, float metallic = 0);

// A soft dark blot lying on the floor (y up) under something, `size` across, centred on `at`.
MeshRenderer* MakeFloorShadow(const std::string& name, const vec3& at, vec2 size, float opacity,
                              Transform* parent = nullptr);

struct CloudDef {
  vec3 at;  // world; far behind what the toy is played with
  float width;
};
// Soft white puffs facing the camera, drawn before everything else.
void MakeClouds(std::span<const CloudDef> clouds);

}  // namespace vindra
