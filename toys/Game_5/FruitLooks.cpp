// Outlines extruded into layers, and seeds laid out on them.
#include "toys/Game_5/FruitLooks.h"

#include <cmath>

#include "engine/core/Random.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/RevolvedShapes.h"

namespace vindra {

namespace {

// An extruded outline whose front lies at z = `front` (towards the viewer is -z).
MeshData Layer(std::vector<vec2> outline, float depth, float bevel, float front) {
  ExtrusionDef def{.outline = std::move(outline), .depth = depth, .bevel = bevel, .bevelSegments = 4, .creaseAngle = 70};
  return TransformMesh(MakeExtrusion(def), glm::translate(mat4(1), vec3(0, 0, front + depth / 2)));
}

// A circular sector around `apex`, from `fromDegrees` to `toDegrees`.
std::vector<vec2> Sector(vec2 apex, float radius, float fromDegrees, float toDegrees, int steps = 28) {
  std::vector<vec2> outline{apex};
  for (int i = 0; i <= steps; ++i) {
    const float a = (fromDegrees + (toDegrees - fromDegrees) * i / steps) * Math::Deg2Rad;
    outline.push_back(apex + radius * vec2(std::cos(a), std::sin(a)));
  }
  return outline;
}

std::vector<vec2> Ellipse(vec2 radii, vec2 centre = vec2(0), int steps = 48) {
  std::vector<vec2> outline;
  for (int i = 0; i < steps; ++i) {
    const float a = 2 * Math::Pi * i / steps;
    outline.push_back(centre + radii * vec2(std::cos(a), std::sin(a)));
  }
  return outline;
}

MeshData Pip(vec3 size) { return TransformMesh(MakeSphere({0.5f, 16, 10}), glm::scale(mat4(1), size)); }

}  // namespace

// A wedge pointing up, green rind and a pale band along its lower arc, seeds in three arcs.
FruitLook Watermelon() {
  constexpr vec2 kApex{0, 3.4f};
  constexpr float kRadius = 6.6f, kFrom = 242, kTo = 298;
  FruitLook look;
  look.name = "Watermelon";
  look.layers = {{"Rind", Layer(Sector(kApex, kRadius, kFrom, kTo), 0.9f, 0.18f, -0.45f), Hex(0x7fc87a), 0.35f},
                 {"Band", Layer(Sector(kApex, kRadius - 0.38f, kFrom + 0.6f, kTo - 0.6f), 0.9f, 0.15f, -0.5f),
                  Hex(0xf3f7da), 0.3f},
                 {"Flesh", Layer(Sector(kApex, kRadius - 0.72f, kFrom + 1.2f, kTo - 1.2f), 0.9f, 0.14f, -0.56f),
                  Hex(0xff7d8e), 0.45f}};
  look.seed = Pip({0.26f, 0.4f, 0.16f});
  look.seedColor = Hex(0x4a3640);
  look.seedGloss = 0.7f;
  look.seedRadius = 0.28f;
  // Far enough apart that the tool can take them one by one.
  const struct {
    float radius;
    int count;
  } arcs[] = {{1.9f, 1}, {3.0f, 2}, {4.1f, 3}, {5.2f, 4}};
  for (const auto& arc : arcs)
    for (int i = 0; i < arc.count; ++i) {
      const float degrees = kFrom + 4 + (kTo - kFrom - 8) * (i + 0.5f) / arc.count;
      const float a = degrees * Math::Deg2Rad;
      look.seedPlaces.push_back({kApex + arc.radius * vec2(std::cos(a), std::sin(a)), -0.62f});
      look.seedTurns.push_back(degrees - 270);  // pointing at the apex, as seeds grow
    }
  return look;
}

// An upright half: yellow-orange skin, warm flesh, and a hollow full of round black seeds.
FruitLook Papaya() {
  FruitLook look;
  look.name = "Papaya";
  look.layers = {{"Skin", Layer(Ellipse({2.9f, 4.3f}), 1.0f, 0.3f, -0.5f), Hex(0xffc95c), 0.35f},
                 {"Flesh", Layer(Ellipse({2.6f, 4.0f}), 1.0f, 0.25f, -0.56f), Hex(0xffa064), 0.45f},
                 {"Hollow", Layer(Ellipse({1.15f, 2.3f}, {0, -0.2f}), 0.3f, 0.1f, -0.6f), Hex(0xf5845a), 0.3f}};
  look.seed = Pip(vec3(0.42f));
  look.seedColor = Hex(0x3a2f3c);
  look.seedGloss = 0.85f;
  look.seedRadius = 0.24f;
  RandomSource jitter(0xBABA);
  for (int row = 0; row < 7; ++row) {
    const float y = -2.0f + 0.62f * row;
    const float half = 1.0f * std::sqrt(std::max(0.0f, 1 - std::pow((y + 0.2f) / 2.3f, 2.0f)));
    const int count = row == 0 || row == 6 ? 1 : (row == 3 ? 3 : 2);
    for (int i = 0; i < count; ++i) {
      const float x = count == 1 ? 0 : -half * 0.6f + 1.2f * half * i / (count - 1);
      look.seedPlaces.push_back({x + jitter.Range(-0.08f, 0.08f), y, -0.82f});
      look.seedTurns.push_back(0);
    }
  }
  return look;
}

// A plump berry with golden pips in staggered rows and a green crown.
FruitLook Strawberry() {
  std::vector<vec2> berry;
  for (int i = 0; i < 48; ++i) {
    const float t = 2 * Math::Pi * i / 48;
    // A circle widened at its shoulders and drawn into a rounded point at the bottom.
    const float x = std::sin(t) * (1.0f + 0.32f * std::cos(t)) * 2.9f;
    const float y = std::cos(t) * 3.5f + 0.5f * std::pow(std::sin(t), 2.0f) - 0.2f;
    berry.push_back({x, y});
  }
  FruitLook look;
  look.name = "Strawberry";
  look.layers = {{"Berry", Layer(berry, 1.4f, 0.55f, -0.7f), Hex(0xf25a6e), 0.55f},
                 {"Crown", Layer(StarOutline(6, 1.55f, 0.62f), 0.3f, 0.1f, -0.35f), Hex(0x86cc78), 0.35f}};
  look.layers.back().mesh = TransformMesh(look.layers.back().mesh, glm::translate(mat4(1), vec3(0, 3.25f, 0)));
  look.seed = Pip({0.2f, 0.32f, 0.14f});
  look.seedColor = Hex(0xffe28a);
  look.seedGloss = 0.6f;
  look.seedRadius = 0.24f;
  for (int row = 0; row < 5; ++row) {
    const float y = 2.1f - 1.05f * row;
    const float half = 2.6f - 0.45f * row;
    const int count = 4 - row / 2;
    for (int i = 0; i < count; ++i) {
      const float x = -half + 2 * half * (i + (row % 2 ? 0.25f : 0.75f) * 0.5f + 0.25f) / count;
      look.seedPlaces.push_back({x * 0.85f, y, -0.78f});
      look.seedTurns.push_back(x * 6);
    }
  }
  return look;
}

}  // namespace vindra
