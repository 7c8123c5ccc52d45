// The firework templates: each a self-contained burst of particle stars (a peony, a ring, a
// golden willow, a palm, a double bloom), in one of several pastel colours picked as it is made.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/graphics/Texture.h"

namespace vindra {

class ParticleSystem;
class Transform;

// The soft round spark every particle of the toy is drawn with.
std::shared_ptr<Texture> MakeSparkTexture();
// A particle system child of `parent` drawn additively with `spark`.
ParticleSystem* MakeSparks(const std::string& name, Transform* parent, const std::shared_ptr<Texture>& spark);

// Registers the templates; returns their paths. Each sits at depth `z`.
std::vector<std::string> RegisterFireworkShells(float z, const std::shared_ptr<Texture>& spark);

}  // namespace vindra
