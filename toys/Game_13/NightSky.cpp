// The night scenery as one flat opaque mesh, with the glows of the moon and a few bright stars in
// one light blended mesh.
#include "toys/Game_13/NightSky.h"

#include <vector>

#include "engine/core/Random.h"
#include "engine/graphics/SceneKit.h"
#include "engine/procedural/ValueNoise.h"
#include "toys/Kit/FlatShapes.h"

namespace vindra {

namespace {

// Builds three meshes from back to front: the sky at z + 2, the glows just before it and the land
// at z. Shapes within a mesh share its depth, so they are added in the order they should cover
// each other: moon after stars, town after hills. One random source with a fixed seed runs through
// stars, glows and town, so an extra draw anywhere shifts all that is placed later.
constexpr float kLeft = -6, kRight = 6, kBottom = -8, kTop = 8;  // beyond the widest screen
constexpr float kHorizon = -4.4f;                               // where the town stands
const Color kSkyTop = Hex(0x1f2354), kSkyMiddle = Hex(0x3b3a7a), kHorizonGlow = Hex(0xb9829f);
const Color kHills = Hex(0x3d3e7e), kTown = Hex(0x292a5c), kTownTop = Hex(0x3a3a72);
const Color kWindows[] = {Hex(0xffdc9c), Hex(0xffc7a8), Hex(0xfff1c9)};
const vec2 kMoon{-2.2f, 3.5f};

void Sky(FlatShapes& sky) {
  // Three bands stacked upwards; neighbours use the same colour where they meet, at -3.9 and 0.5,
  // so no seam shows.
  sky.Rectangle({kLeft, kBottom}, {kRight, kHorizon + 0.5f}, kHorizonGlow, kHorizonGlow);
  sky.Rectangle({kLeft, kHorizon + 0.5f}, {kRight, 0.5f}, kHorizonGlow, kSkyMiddle);
  sky.Rectangle({kLeft, 0.5f}, {kRight, kTop}, kSkyMiddle, kSkyTop);
}

void Stars(FlatShapes& sky, RandomSource& random) {
  const Color tints[] = {Hex(0xffffff), Hex(0xfff4d6), Hex(0xdfe8ff)};
  for (int i = 0; i < 90; ++i) {
    const vec2 at(random.Range(kLeft, kRight), random.Range(-1.0f, 6.6f));
    // A star too near the moon is dropped, not moved, so 90 is an upper limit.
    if (glm::distance(at, kMoon) < 1.0f) continue;
    // Dimming scales the colour and leaves alpha at 1, because this mesh is not blended.
    const Color tint(vec3(tints[random.Range(0, 3)]) * random.Range(0.55f, 1.0f), 1);
    sky.Disc(at, random.Range(0.018f, 0.042f), tint, tint, 6);
  }
}

void Moon(FlatShapes& sky) {
  sky.Disc(kMoon, 0.56f, Hex(0xf2eddc), Hex(0xfffbef), 40);
  sky.Disc(kMoon + vec2(-0.18f, 0.12f), 0.12f, Hex(0xebe4d0), Hex(0xefe9d8), 16);
  sky.Disc(kMoon + vec2(0.2f, -0.15f), 0.09f, Hex(0xebe4d0), Hex(0xefe9d8), 16);
  sky.Disc(kMoon + vec2(0.14f, 0.26f), 0.06f, Hex(0xede6d3), Hex(0xf1ebdb), 12);
}

void Hills(FlatShapes& land) {
  std::vector<float> heights(48);
  for (size_t i = 0; i < heights.size(); ++i) {
    const float u = static_cast<float>(i) / (heights.size() - 1);
    // Noise of 0.5 puts the ridge at kHorizon + 2, or -2.4; each 0.1 more or less moves it by
    // 0.24.
    heights[i] = kHorizon + 2.0f + 2.4f * (FractalNoise({u * 3.0f, 0.3f}, {7, 3, 0.5f}) - 0.5f);
  }
  land.Ridge(kLeft, kRight, heights, kBottom, {kHills, Hex(0x55539a), kHorizon, kHorizon + 2.4f});
}

// Houses and a few taller blocks, every one with windows, about a third of them lit.
void Town(FlatShapes& land, RandomSource& random) {
  land.Rectangle({kLeft, kBottom}, {kRight, kHorizon}, kTown, kTown);
  for (float x = kLeft; x < kRight;) {
    const float width = random.Range(0.55f, 1.1f), height = random.Value() < 0.25f ? random.Range(1.2f, 1.9f)
                                                                                    : random.Range(0.45f, 0.95f);
    // The base sinks 0.1 below the horizon, so the house overlaps the ground strip and no gap
    // opens.
    const vec2 min(x, kHorizon - 0.1f), max(x + width, kHorizon + height);
    land.Rectangle(min, max, kTown, kTownTop);
    // Low houses reach 0.95 at most and blocks start at 1.2, so this height test keeps roofs off
    // the blocks.
    if (height < 1 && random.Value() < 0.6f) {  // a pitched roof
      const vec2 roof[] = {{min.x - 0.04f, max.y}, {max.x + 0.04f, max.y}, {(min.x + max.x) / 2, max.y + 0.3f * width}};
      land.ConvexPolygon(roof, kTownTop);
    }
    // The margins leave room for one window even in the smallest house, 0.55 by 0.45. Only lit
    // windows are drawn; a dark one is just bare wall.
    for (float wy = min.y + 0.25f; wy + 0.16f < max.y - 0.1f; wy += 0.32f)
      for (float wx = min.x + 0.14f; wx + 0.12f < max.x - 0.08f; wx += 0.26f)
        if (random.Value() < 0.35f) {
          const Color light = kWindows[random.Range(0, 3)];
          land.Rectangle({wx, wy}, {wx + 0.12f, wy + 0.16f}, light, light);
        }
    x += width + random.Range(0.02f, 0.2f);
  }
}

MeshRenderer* Flat(const char* name, FlatShapes&& shapes, bool blended) {
  auto material = Material::Make(name, Colors::white, ShaderKind::Unlit);
  if (blended) material->blend = BlendMode::Alpha;
  return MakeMeshObject(name, std::move(shapes).Build(), material);
}

}  // namespace

void MakeNightSky(float z) {
  RandomSource random(13);
  FlatShapes sky(z + 2);
  Sky(sky);
  Stars(sky, random);
  Moon(sky);
  Flat("NightSky", std::move(sky), false);

  // Slightly nearer than the sky, so the glows blend over it, yet still behind the land.
  FlatShapes glow(z + 1.9f);
  glow.Glow(kMoon, 1.9f, Hex(0xfff4dc, 0.28f), Hex(0xfff4dc, 0), 40);
  for (int i = 0; i < 7; ++i) {
    const vec2 at(random.Range(kLeft + 1, kRight - 1), random.Range(0.0f, 6.2f));
    glow.Glow(at, 0.16f, Hex(0xffffff, 0.5f), Hex(0xdfe8ff, 0), 12);
    glow.Disc(at, 0.035f, Hex(0xffffff), Hex(0xffffff), 8);
  }
  Flat("MoonGlow", std::move(glow), true);

  FlatShapes land(z);
  Hills(land);
  Town(land, random);
  Flat("Town", std::move(land), false);
}

}  // namespace vindra
