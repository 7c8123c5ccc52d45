// Firework templates: a shell is a few particle systems that burst once when it is made and are
// all spent before it is cleared (every star dies within 4 s).
#include "toys/Game_13/FireworkShells.h"

#include <array>

#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/procedural/Sprites.h"

namespace vindra {

namespace {

struct Palette {
  Color deep, light;
};
// Bright pastels that glow on the night sky.
constexpr std::array<Palette, 6> kPalettes{{{Hex(0xff8fc0), Hex(0xffd3e8)},
                                            {Hex(0x7eeec2), Hex(0xd2ffef)},
                                            {Hex(0x86c3ff), Hex(0xd8eeff)},
                                            {Hex(0xc29cff), Hex(0xeadfff)},
                                            {Hex(0xffcf70), Hex(0xfff1c4)},
                                            {Hex(0xffa988), Hex(0xffe2d2)}}};
constexpr Palette kGold{Hex(0xffd27f), Hex(0xfff3d0)};

// A shell being built: its root and the spark its stars are drawn with.
struct Shell {
  Transform& root;
  const std::shared_ptr<Texture>& spark;
};

Palette AnyPalette() { return kPalettes[static_cast<size_t>(Random::Range(0, static_cast<int>(kPalettes.size())))]; }

// One burst of `count` stars at `seconds` into the shell's life; stars fade out as they slow.
ParticleSystem* Stars(const Shell& shell, const char* name, const Palette& colors, int count, float seconds = 0) {
  ParticleSystem* stars = MakeSparks(name, &shell.root, shell.spark);
  stars->looping = false;
  stars->duration = seconds + 0.1f;
  stars->rateOverTime = 0;
  stars->bursts = {{seconds, count}};
  stars->maxParticles = count;
  stars->startColorA = colors.deep;
  stars->startColorB = colors.light;
  stars->endTint = Color(1, 0.85f, 0.8f, 1);
  stars->endAlpha = 0;
  stars->fadeStart = 0.45f;
  stars->endSize = 0.6f;
  return stars;
}

// The bright moment of the burst: one large soft spark that swells and fades at once.
void Flash(const Shell& shell, const Palette& colors) {
  ParticleSystem* flash = Stars(shell, "Flash", {colors.light, Colors::white}, 1);
  flash->shape = ParticleSystem::Shape::Point;
  flash->startSpeed = {0, 0};
  flash->startSize = {3.4f, 3.4f};
  flash->startLifetime = {0.35f, 0.35f};
  flash->startColorA.a = flash->startColorB.a = 0.5f;
  flash->fadeStart = 0;
  flash->endSize = 1.5f;
  flash->endTint = Colors::white;
}

void Peony(const Shell& shell) {
  const Palette colors = AnyPalette();
  ParticleSystem* stars = Stars(shell, "Stars", colors, 120);
  stars->startSpeed = {3.0f, 3.6f};
  stars->startLifetime = {1.5f, 2.1f};
  stars->startSize = {0.28f, 0.36f};
  stars->gravityModifier = 0.022f;
  stars->drag = 1.1f;
  stars->trailSeconds = 0.1f;
  Flash(shell, colors);
}

void Ring(const Shell& shell) {
  const Palette colors = AnyPalette(), core = AnyPalette();
  ParticleSystem* ring = Stars(shell, "Ring", colors, 64);
  ring->shape = ParticleSystem::Shape::Circle;
  ring->radius = 0.1f;
  ring->startSpeed = {3.4f, 3.4f};
  ring->startLifetime = {1.6f, 1.9f};
  ring->startSize = {0.3f, 0.36f};
  ring->gravityModifier = 0.015f;
  ring->drag = 1.0f;
  ring->trailSeconds = 0.12f;
  ParticleSystem* centre = Stars(shell, "Core", core, 30);
  centre->startSpeed = {0.5f, 1.2f};
  centre->startLifetime = {1.0f, 1.4f};
  centre->startSize = {0.24f, 0.3f};
  centre->drag = 1.2f;
  Flash(shell, colors);
}

void Willow(const Shell& shell) {
  ParticleSystem* willow = Stars(shell, "Willow", kGold, 90);
  willow->startSpeed = {2.2f, 2.8f};
  willow->startLifetime = {2.6f, 3.3f};
  willow->startSize = {0.22f, 0.28f};
  willow->gravityModifier = 0.055f;
  willow->drag = 1.6f;
  willow->trailSeconds = 0.45f;
  willow->endTint = Color(1, 0.6f, 0.35f, 1);
  Flash(shell, kGold);
}

void Palm(const Shell& shell) {
  const Palette colors = AnyPalette();
  ParticleSystem* fronds = Stars(shell, "Fronds", colors, 9);
  fronds->shape = ParticleSystem::Shape::Circle;
  fronds->radius = 0.05f;
  fronds->startSpeed = {4.2f, 4.6f};
  fronds->startLifetime = {1.8f, 2.2f};
  fronds->startSize = {0.42f, 0.48f};
  fronds->gravityModifier = 0.05f;
  fronds->drag = 0.8f;
  fronds->trailSeconds = 0.35f;
  ParticleSystem* glitter = Stars(shell, "Glitter", {Colors::white, colors.light}, 60);
  glitter->startSpeed = {0.5f, 2.5f};
  glitter->startLifetime = {0.8f, 1.6f};
  glitter->startSize = {0.12f, 0.16f};
  glitter->drag = 1.5f;
  Flash(shell, colors);
}

void DoubleBloom(const Shell& shell) {
  const Palette outer = AnyPalette(), inner = AnyPalette();
  ParticleSystem* first = Stars(shell, "Outer", outer, 90);
  first->startSpeed = {3.3f, 3.6f};
  first->startLifetime = {1.6f, 2.0f};
  first->startSize = {0.26f, 0.34f};
  first->gravityModifier = 0.02f;
  first->drag = 1.1f;
  first->trailSeconds = 0.08f;
  ParticleSystem* second = Stars(shell, "Inner", inner, 50, 0.35f);
  second->startSpeed = {1.6f, 2.0f};
  second->startLifetime = {1.2f, 1.5f};
  second->startSize = {0.24f, 0.3f};
  second->drag = 1.0f;
  second->trailSeconds = 0.06f;
  Flash(shell, outer);
}

}  // namespace

std::shared_ptr<Texture> MakeSparkTexture() { return Texture::Make(MakeGlowSprite({64, Colors::white, 2.2f}), "spark"); }

ParticleSystem* MakeSparks(const std::string& name, Transform* parent, const std::shared_ptr<Texture>& spark) {
  GameObject* holder = GameObject::Create(name, parent);
  auto* sparks = holder->AddComponent<ParticleSystem>();
  auto material = Material::Make("Sparks", Colors::white, ShaderKind::Unlit);
  material->blend = BlendMode::Additive;
  material->mainTexture = spark;
  sparks->SetSharedMaterial(material);
  return sparks;
}

std::vector<std::string> RegisterFireworkShells(float z, const std::shared_ptr<Texture>& spark) {
  using Builder = void (*)(const Shell&);
  const std::array<std::pair<const char*, Builder>, 5> shells{
      {{"Peony", Peony}, {"Ring", Ring}, {"Willow", Willow}, {"Palm", Palm}, {"DoubleBloom", DoubleBloom}}};
  std::vector<std::string> paths;
  for (const auto& [name, build] : shells) {
    paths.push_back(std::string("Firework/") + name);
    Resources::Register(paths.back(), [name = std::string(name), build, z, spark](Transform* parent) {
      GameObject* shell = GameObject::Create("Firework_" + name, parent);
      shell->transform().SetLocalPosition({0, 0, z});
      build({shell->transform(), spark});
      return shell;
    });
  }
  return paths;
}

}  // namespace vindra
