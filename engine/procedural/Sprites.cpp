// Radial sprites from their falloff curves; speckles as random anti-aliased discs over noise.
#include "engine/procedural/Sprites.h"

#include "engine/core/Random.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/ValueNoise.h"

namespace vindra {

namespace {

// Image of a radial alpha profile `alphaAt(r)`, r = 0 at the centre and 1 at the edge.
template <class AlphaAt>
Image RadialSprite(int size, const Color& color, AlphaAt&& alphaAt) {
  const float half = size * 0.5f;
  return MakeImage(size, size, [&](int x, int y) {
    const float r = glm::distance(vec2(x + 0.5f, y + 0.5f), vec2(half)) / half;
    return Color(vec3(color), color.a * (r >= 1.0f ? 0.0f : alphaAt(r)));
  });
}

}  // namespace

Image MakeBlobSprite(const BlobSpriteDef& def) {
  const float inner = 1.0f - Math::Clamp01(def.softness);
  return RadialSprite(def.size, def.color, [&](float r) {
    const float t = Math::InverseLerp(1.0f, inner, r);
    return t * t * (3 - 2 * t);
  });
}

Image MakeGlowSprite(const GlowSpriteDef& def) {
  return RadialSprite(def.size, def.color, [&](float r) { return std::pow(1.0f - r * r, def.falloff); });
}

Image MakeSpeckleTexture(const SpeckleDef& def) {
  NoiseTextureDef patches;
  patches.width = def.width;
  patches.height = def.height;
  patches.noise = {def.seed, 3, 0.5f};
  patches.cells = 4;
  const float v = def.baseVariation;
  const Color darker(vec3(def.base) * (1 - v), 1), lighter(glm::min(vec3(def.base) * (1 + v), vec3(1)), 1);
  patches.colors = {{{0, darker}, {1, lighter}}};
  Image image = MakeNoiseTexture(patches);

  RandomSource random(def.seed);
  const vec2 size{def.width, def.height};
  for (int i = 0; i < def.count && !def.speckleColors.empty(); ++i) {
    const vec2 centre{random.Range(0.0f, size.x), random.Range(0.0f, size.y)};
    const float radius = random.Range(def.minRadius, def.maxRadius);
    Color color = def.speckleColors[random.Range(0, static_cast<int>(def.speckleColors.size()))];
    color.a *= random.Range(def.minOpacity, def.maxOpacity);
    // Drawn again one image over wherever it crosses an edge, so the texture tiles.
    for (int dy = -1; dy <= 1; ++dy)
      for (int dx = -1; dx <= 1; ++dx) {
        const vec2 c = centre + vec2(dx, dy) * size;
        if (c.x + radius >= 0 && c.y + radius >= 0 && c.x - radius <= size.x && c.y - radius <= size.y)
          FillCircle(image, c, radius, {color});
      }
  }
  return image;
}

}  // namespace vindra
