// The balloon burst's particle settings.
#include "toys/Kit/ConfettiBurst.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/procedural/Sprites.h"

namespace vindra {

namespace {

constexpr std::array<unsigned, 4> kConfetti{0xffffff, 0xffe08a, 0xa9e4ff, 0xffc2d6};

std::shared_ptr<Material> ConfettiMaterial() {
  auto material = Material::Make("Confetti", Colors::white, ShaderKind::Unlit);
  material->blend = BlendMode::Alpha;
  material->mainTexture = Texture::Make(MakeBlobSprite({64, Colors::white, 0.25f}), "Confetti", {true, true, false});
  return material;
}

}  // namespace

ParticleSystem* MakeConfettiBurst(const std::string& name, const ConfettiDef& def) {
  GameObject* go = GameObject::Create(name);
  go->SetActive(false);
  auto* burst = go->AddComponent<ParticleSystem>();
  burst->duration = 0.1f;
  burst->looping = false;
  burst->rateOverTime = 0;
  burst->bursts = {{0, def.count}};
  burst->maxParticles = def.count;
  burst->shape = ParticleSystem::Shape::Sphere;
  burst->radius = def.spread;
  burst->startSpeed = {def.speed * 0.35f, def.speed};
  burst->startSize = {def.size * 0.45f, def.size};
  burst->startLifetime = {0.7f, 1.3f};
  burst->gravityModifier = 0.35f;
  burst->drag = 2.2f;
  burst->endAlpha = 0;
  burst->endSize = 0.7f;
  burst->SetSharedMaterial(ConfettiMaterial());
  TintConfetti(*burst, Colors::white);
  return burst;
}

void TintConfetti(ParticleSystem& burst, const Color& rubber) {
  burst.startColors.assign(3, rubber);
  for (unsigned rgb : kConfetti) burst.startColors.push_back(Hex(rgb));
}

void Replay(ParticleSystem& burst) {
  burst.Stop(true);
  burst.Play();
}

}  // namespace vindra
