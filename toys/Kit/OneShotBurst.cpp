// The burst's fixed settings.
#include "toys/Kit/OneShotBurst.h"

#include "engine/core/GameObject.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/procedural/Sprites.h"

namespace vindra {

// Makes the speck material and a particle system that stays idle until played, leaving the caller
// to adjust the returned system.
std::shared_ptr<Material> MakeSpeckMaterial(const std::string& name, int size, float softness) {
  auto material = Material::Make(name, Colors::white, ShaderKind::Unlit);
  material->blend = BlendMode::Alpha;
  material->mainTexture = Texture::Make(MakeBlobSprite({size, Colors::white, softness}), name);
  return material;
}

ParticleSystem* AddOneShotBurst(GameObject& object, int count, std::shared_ptr<Material> speck) {
  auto* ps = object.AddComponent<ParticleSystem>();
  ps->looping = false;
  ps->playOnAwake = false;
  ps->duration = 0.5f;
  // With no steady rate, the single burst at time 0 is the one source of particles, so a play
  // emits `count` of them.
  ps->rateOverTime = 0;
  ps->bursts = {{0, count}};
  ps->shape = ParticleSystem::Shape::Cone;
  ps->SetSharedMaterial(std::move(speck));
  return ps;
}

}  // namespace vindra
