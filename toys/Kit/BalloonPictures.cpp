// Painting the balloon pictures: a rubber body lit like a sphere, a glossy highlight, a pattern,
// the knot and, for the wall of balloons, a string.
#include "toys/Kit/BalloonPictures.h"

#include <algorithm>
#include <array>
#include <string>

#include "engine/core/Random.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/procedural/Outlines2D.h"

namespace vindra {

namespace {

enum class Pattern { Plain, Dots, Heart, Band };

struct Rubber {
  const char* name;
  unsigned rgb;
  Pattern pattern;  // of the patterned one
};
constexpr std::array<Rubber, 6> kRubbers{{{"Rose", 0xf59ab5, Pattern::Dots},
                                          {"Peach", 0xffb48a, Pattern::Heart},
                                          {"Butter", 0xffd86b, Pattern::Band},
                                          {"Mint", 0x8fdcb4, Pattern::Dots},
                                          {"Sky", 0x8cc4f5, Pattern::Heart},
                                          {"Lilac", 0xbfa2f2, Pattern::Band}}};

const vec3 kLight = glm::normalize(vec3(-0.45f, 0.6f, 0.75f));

// The body in units of its radii around its centre, narrowing towards the knot like a real
// balloon; length < 1 inside.
vec2 BodySpace(vec2 pixel) {
  const BalloonLayout& l = kBalloonLayout;
  vec2 q = (pixel / l.size - l.bodyCentre) / l.bodyRadii;
  q.x *= 1 + 0.28f * std::max(0.0f, -q.y);
  return q;
}

float BodyDistance(vec2 pixel) {
  const vec2 radii = kBalloonLayout.bodyRadii * kBalloonLayout.size;
  return (glm::length(BodySpace(pixel)) - 1) * std::min(radii.x, radii.y);
}

// How much of the pattern covers a point of the body (0..1), in body units.
float PatternCover(Pattern pattern, vec2 q) {
  switch (pattern) {
    case Pattern::Plain: return 0;
    case Pattern::Dots: {
      const vec2 cell = q * 3.2f + vec2(0.25f, 0.1f);
      const vec2 offset = cell - glm::floor(cell) - vec2(0.5f);
      return Math::Clamp01((0.2f - glm::length(offset)) * 30);
    }
    case Pattern::Heart: {
      static const std::vector<vec2> heart = HeartOutline(0.9f);
      const vec2 p = (q - vec2(-0.02f, 0.05f)) * vec2(1, 1.1f);
      return Math::Clamp01(0.5f - Sdf::Polygon(p, heart) * 60);
    }
    case Pattern::Band: {
      const float curve = q.y + 0.18f * q.x * q.x;
      return Math::Clamp01((0.16f - std::fabs(curve + 0.05f)) * 40) * 0.9f;
    }
  }
  return 0;
}

// The rubber at a point of the body: lit as a sphere from the upper left, darker towards the rim,
// with a soft gloss and the pattern in white.
Color BodyColor(vec2 pixel, Color rubber, Pattern pattern) {
  const vec2 q = BodySpace(pixel);
  const float r2 = std::min(glm::dot(q, q), 1.0f);
  const vec3 n(q.x, q.y, std::sqrt(1 - r2));
  const float diffuse = std::max(0.0f, glm::dot(n, kLight));
  vec3 color = vec3(rubber) * (0.74f + 0.32f * diffuse);
  color = glm::mix(color, vec3(1), 0.75f * PatternCover(pattern, q) * (0.55f + 0.45f * diffuse));
  const float gloss = std::pow(std::max(0.0f, glm::dot(glm::reflect(-kLight, n), vec3(0, 0, 1))), 18.0f);
  color = glm::mix(color, vec3(1), 0.65f * gloss);
  const float rim = Math::Clamp01((r2 - 0.8f) * 5);
  color *= 1 - 0.12f * rim;
  return Color(glm::clamp(color, vec3(0), vec3(1)), 1);
}

void PaintBody(Image& image, Color rubber, Pattern pattern) {
  const vec2 size = kBalloonLayout.size;
  const vec2 centre = kBalloonLayout.bodyCentre * size;
  const vec2 reach = kBalloonLayout.bodyRadii * size * 1.4f;
  const int x0 = std::max(0, static_cast<int>(centre.x - reach.x)), x1 = std::min(image.width - 1, static_cast<int>(centre.x + reach.x));
  const int y0 = std::max(0, static_cast<int>(centre.y - reach.y)), y1 = std::min(image.height - 1, static_cast<int>(centre.y + reach.y));
  for (int y = y0; y <= y1; ++y)
    for (int x = x0; x <= x1; ++x) {
      const vec2 p(x + 0.5f, y + 0.5f);
      const float coverage = Math::Clamp01(0.5f - BodyDistance(p));
      if (coverage > 0) BlendPixel(image, x, y, coverage, {BodyColor(p, rubber, pattern)});
    }
}

// The tied end: a small rounded triangle a shade darker than the rubber.
void PaintKnot(Image& image, Color rubber) {
  const vec2 knot = kBalloonLayout.knot * kBalloonLayout.size;
  const std::array<vec2, 3> corners{knot + vec2(-11, 0), knot + vec2(11, 0), knot + vec2(0, 20)};
  FillPolygon(image, corners, {Color(vec3(rubber) * 0.82f, 1)}, 3);
}

void PaintString(Image& image) {
  const vec2 knot = kBalloonLayout.knot * kBalloonLayout.size;
  std::vector<vec2> curl;
  for (int i = 0; i <= 24; ++i) {
    const float t = i / 24.0f;
    curl.push_back(knot + vec2(9 * std::sin(t * 7.5f), -t * (knot.y - 4)));
  }
  DrawPolyline(image, curl, 3.2f, {Color(0.62f, 0.6f, 0.72f, 0.9f)});
}

Image PaintBalloon(Color rubber, Pattern pattern, bool string) {
  // Transparent pixels carry the rubber's colour, so filtering never darkens the edge.
  Image image(static_cast<int>(kBalloonLayout.size.x), static_cast<int>(kBalloonLayout.size.y), Color(vec3(rubber), 0));
  if (string) PaintString(image);
  PaintKnot(image, rubber);
  PaintBody(image, rubber, pattern);
  return image;
}

std::string CacheName(const std::string& name, bool strings) { return strings ? name + " on a string" : name; }

// Visits every picture: its name, its rubber's colour and how it is painted.
template <typename Visit>
void ForEachBalloon(bool strings, const Visit& visit) {
  for (const Pattern look : {Pattern::Plain, Pattern::Dots})
    for (const Rubber& rubber : kRubbers) {
      const Pattern pattern = look == Pattern::Plain ? Pattern::Plain : rubber.pattern;
      const std::string name = std::string("Balloon ") + rubber.name + (pattern == Pattern::Plain ? "" : " patterned");
      const Color color = Hex(rubber.rgb);
      visit(name, color, [=] { return PaintBalloon(color, pattern, strings); });
    }
}

}  // namespace

std::vector<ImageCache::NamedDraw> BalloonPictureDraws(bool strings) {
  std::vector<ImageCache::NamedDraw> draws;
  ForEachBalloon(strings, [&](const std::string& name, Color, ImageCache::Draw draw) {
    draws.emplace_back(CacheName(name, strings), std::move(draw));
  });
  return draws;
}

std::vector<BalloonPicture> MakeBalloonPictures(bool strings) {
  std::vector<BalloonPicture> pictures;
  ForEachBalloon(strings, [&](const std::string& name, Color color, const ImageCache::Draw& draw) {
    pictures.push_back({Texture::Make(*ProceduralImages::Get(CacheName(name, strings), draw), name, {true, true, false}), color});
  });
  return pictures;
}

std::vector<std::shared_ptr<Texture>> PicturesOf(const std::vector<BalloonPicture>& balloons) {
  std::vector<std::shared_ptr<Texture>> pictures;
  for (const BalloonPicture& balloon : balloons) pictures.push_back(balloon.picture);
  return pictures;
}

Color RubberColorOf(const std::shared_ptr<Texture>& picture, const std::vector<std::shared_ptr<Texture>>& pictures,
                    const std::vector<Color>& colors) {
  const size_t index = static_cast<size_t>(std::find(pictures.begin(), pictures.end(), picture) - pictures.begin());
  return picture && index < colors.size() ? colors[index] : Colors::white;
}

void ShowRandomPicture(SpriteRenderer& renderer, const std::vector<std::shared_ptr<Texture>>& pictures) {
  if (pictures.empty()) return;
  renderer.sprite = pictures[static_cast<size_t>(Random::Range(0, static_cast<int>(pictures.size())))];
}

void FillBalloonSilhouette(Image& icon, vec2 centre, float radius, const Paint& paint) {
  PaintShape(
      icon, centre - vec2(radius, 1.3f * radius), centre + vec2(radius),
      [&](vec2 p) { return (glm::length((p - centre) / vec2(radius, p.y < centre.y ? 1.2f * radius : radius)) - 1) * radius; },
      paint);
  const std::array<vec2, 3> knot{centre + vec2(-0.12f, -1.3f) * radius, centre + vec2(0.12f, -1.3f) * radius,
                                 centre + vec2(0, -1.12f) * radius};
  FillPolygon(icon, knot, paint);
}

}  // namespace vindra
