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

// How the stars of one burst fly: how fast, how long, how big, how much gravity and air slow
// them, and how long a streak each draws behind it.
struct Flight {
  ParticleSystem::Range speed, lifetime, size;
  float gravity = 0;  // × 9.81 m/s²
  float drag = 1;
  float trail = 0;    // seconds of the flight drawn as a streak
};

// One burst of `count` stars at `seconds` into the shell's life; stars fade out as they slow.
ParticleSystem* Stars(const Shell& shell, const char* name, const Palette& colors, int count, const Flight& flight,
                      float seconds = 0) {
  ParticleSystem* stars = MakeSparks(name, &shell.root, shell.spark);
  stars->looping = false;
  stars->duration = seconds + 0.1f;
  stars->rateOverTime = 0;
  stars->bursts = {{seconds, count}};
  stars->maxParticles = count;
  stars->startColorA = colors.deep;
  stars->startColorB = colors.light;
  stars->startSpeed = flight.speed;
  stars->startLifetime = flight.lifetime;
  stars->startSize = flight.size;
  stars->gravityModifier = flight.gravity;
  stars->drag = flight.drag;
  stars->trailSeconds = flight.trail;
  stars->endTint = Color(1, 0.85f, 0.8f, 1);
  stars->endAlpha = 0;
  stars->fadeStart = 0.45f;
  stars->endSize = 0.6f;
  return stars;
}

ParticleSystem* Ring(const Shell& shell, const char* name, const Palette& colors, int count, float radius,
                     const Flight& flight) {
  ParticleSystem* ring = Stars(shell, name, colors, count, flight);
  ring->shape = ParticleSystem::Shape::Circle;
  ring->radius = radius;
  return ring;
}

// The bright moment of the burst: one large soft spark that swells and fades at once.
void Flash(const Shell& shell, const Palette& colors) {
  ParticleSystem* flash = Stars(shell, "Flash", {colors.light, Colors::white}, 1, {{0, 0}, {0.35f, 0.35f}, {2.4f, 2.4f}});
  flash->shape = ParticleSystem::Shape::Point;
  flash->startColorA.a = flash->startColorB.a = 0.5f;
  flash->fadeStart = 0;
  flash->endSize = 1.3f;
  flash->endTint = Colors::white;
}

void Peony(const Shell& shell) {
  const Palette colors = AnyPalette();
  Stars(shell, "Stars", colors, 120, {{3.0f, 3.6f}, {1.5f, 2.1f}, {0.28f, 0.36f}, 0.022f, 1.1f, 0.1f});
  Flash(shell, colors);
}

void RingShell(const Shell& shell) {
  const Palette colors = AnyPalette();
  Ring(shell, "Ring", colors, 64, 0.1f, {{3.4f, 3.4f}, {1.6f, 1.9f}, {0.3f, 0.36f}, 0.015f, 1.0f, 0.12f});
  Stars(shell, "Core", AnyPalette(), 30, {{0.5f, 1.2f}, {1.0f, 1.4f}, {0.24f, 0.3f}, 0, 1.2f});
  Flash(shell, colors);
}

void Willow(const Shell& shell) {
  Stars(shell, "Willow", kGold, 90, {{2.2f, 2.8f}, {2.6f, 3.3f}, {0.22f, 0.28f}, 0.055f, 1.6f, 0.45f})->endTint =
      Color(1, 0.6f, 0.35f, 1);
  Flash(shell, kGold);
}

void Palm(const Shell& shell) {
  const Palette colors = AnyPalette();
  Ring(shell, "Fronds", colors, 9, 0.05f, {{4.2f, 4.6f}, {1.8f, 2.2f}, {0.42f, 0.48f}, 0.05f, 0.8f, 0.35f});
  Stars(shell, "Glitter", {Colors::white, colors.light}, 60, {{0.5f, 2.5f}, {0.8f, 1.6f}, {0.12f, 0.16f}, 0, 1.5f});
  Flash(shell, colors);
}

void DoubleBloom(const Shell& shell) {
  const Palette outer = AnyPalette();
  Stars(shell, "Outer", outer, 90, {{3.3f, 3.6f}, {1.6f, 2.0f}, {0.26f, 0.34f}, 0.02f, 1.1f, 0.08f});
  Stars(shell, "Inner", AnyPalette(), 50, {{1.6f, 2.0f}, {1.2f, 1.5f}, {0.24f, 0.3f}, 0, 1.0f, 0.06f}, 0.35f);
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
      {{"Peony", Peony}, {"Ring", RingShell}, {"Willow", Willow}, {"Palm", Palm}, {"DoubleBloom", DoubleBloom}}};
  std::vector<std::string> paths;
  for (const auto& [name, build] : shells) {
    paths.push_back(std::string("Firework/") + name);
    // `build` captured by name: the web build's compiler cannot capture a structured binding.
    Resources::Register(paths.back(), [name = std::string(name), build = build, z, spark](Transform* parent) {
      GameObject* shell = GameObject::Create("Firework_" + name, parent);
      shell->transform().SetLocalPosition({0, 0, z});
      build({shell->transform(), spark});
      return shell;
    });
  }
  return paths;
}

}  // namespace vindra
