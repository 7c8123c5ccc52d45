// Looks several toys share: glossy surfaces, a soft shadow under what stands on a floor, the
// floor itself, and soft clouds far behind.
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
// A wide matt floor at height `y`, in `color`, centred under `centre` (x, z), fading out towards
// its edge into the backdrop, so no hard horizon shows; drawn before the shadows on it.
MeshRenderer* MakeFloor(float y, const Color& color, float size = 30, vec2 centre = vec2(0));

struct CloudDef {
  vec3 at;  // world; far behind what the toy is played with
  float width;
};
// Soft white puffs facing the camera, drawn before everything else.
void MakeClouds(std::span<const CloudDef> clouds);

}  // namespace vindra
