// Pats, smears and the crumb, painted as soft shapes.
#include "toys/Game_11/ButterPictures.h"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <utility>

#include "engine/procedural/ImageCache.h"
#include "engine/procedural/ImageDraw.h"
#include "engine/procedural/Sprites.h"

namespace vindra::game11 {

namespace {

constexpr int kPictureSize = 192;
constexpr vec2 kCentre{96, 100};

constexpr Color kButterTop = Hex(0xfff0b2);
constexpr Color kButterSide = Hex(0xf2d06c);
constexpr Color kButterDeep = Hex(0xe8bd50);

Color Alpha(Color c, float a) {
  c.a = a;
  return c;
}

std::vector<vec2> EllipseOutline(vec2 centre, vec2 radii, int points = 48) {
  std::vector<vec2> out;
  for (int i = 0; i < points; ++i) {
    const float angle = 2 * std::numbers::pi_v<float> * static_cast<float>(i) / static_cast<float>(points);
    out.push_back(centre + radii * vec2(std::cos(angle), std::sin(angle)));
  }
  return out;
}

// The soft shadow a pat casts on the crumb, down and to the right of it.
void PatShadow(Image& image, vec2 halfSize) {
  for (int ring = 0; ring < 6; ++ring) {
    const vec2 grow(2.0f * ring), offset(7, -12);
    FillRoundedRect(image, kCentre - halfSize - grow + offset, kCentre + halfSize + grow + offset, 16 + 2.0f * ring,
                    {Color(0.42f, 0.28f, 0.12f, 0.05f)});
  }
}

// A block: its front side showing below its top, the top lit from the upper left.
void PatBlock(Image& image, vec2 halfSize) {
  constexpr float kSide = 14;
  PatShadow(image, halfSize);
  FillRoundedRect(image, kCentre - halfSize - vec2(0, kSide), kCentre + halfSize - vec2(0, kSide), 14, {kButterSide});
  FillRoundedRect(image, kCentre - halfSize, kCentre + halfSize, 14, {kButterTop});
  FillRoundedRect(image, kCentre - halfSize + vec2(6, halfSize.y), kCentre + halfSize - vec2(6, 6), 10,
                  {Alpha(Colors::white, 0.35f)});
  const float top = kCentre.y + halfSize.y - 7;
  DrawLine(image, {kCentre.x - halfSize.x + 14, top}, {kCentre.x + 4, top}, 4, {Alpha(Colors::white, 0.85f)});
}

void Ring(Image& image, vec2 centre, float radius, float width, const Paint& paint) {
  const vec2 reach(radius + width);
  PaintShape(image, centre - reach, centre + reach,
             [&](vec2 p) { return std::abs(glm::distance(p, centre) - radius) - width / 2; }, paint);
}

// A flower pressed into the top, its lines raised with light below and shade above.
void FlowerStamp(Image& image) {
  for (int petal = 0; petal < 6; ++petal) {
    const float angle = std::numbers::pi_v<float> / 3 * static_cast<float>(petal);
    const vec2 at = kCentre + 14.0f * vec2(std::cos(angle), std::sin(angle));
    Ring(image, at - vec2(0, 1.5f), 8.5f, 2.6f, {Alpha(Colors::white, 0.75f)});
    Ring(image, at, 8.5f, 2.6f, {Alpha(kButterDeep, 0.8f)});
  }
  FillCircle(image, kCentre - vec2(0, 1.5f), 5, {Alpha(Colors::white, 0.7f)});
  FillCircle(image, kCentre, 5, {Alpha(kButterDeep, 0.85f)});
}

// A curl of butter rolled off a block: a shell of ridges over its shaded underside.
void PatCurl(Image& image) {
  const vec2 radii{48, 32};
  for (int ring = 0; ring < 6; ++ring)
    FillPolygon(image, EllipseOutline(kCentre + vec2(7, -12), radii + vec2(2.0f * ring)),
                {Color(0.42f, 0.28f, 0.12f, 0.05f)});
  FillPolygon(image, EllipseOutline(kCentre - vec2(0, 12), radii), {kButterSide});
  const std::vector<vec2> top = EllipseOutline(kCentre, radii);
  FillPolygon(image, top, {kButterTop});
  // The rolled ridges, kept inside the curl's top.
  const vec2 hub = kCentre - vec2(60, 0);
  for (int ridge = 1; ridge <= 4; ++ridge) {
    const float radius = 34 + 14.0f * static_cast<float>(ridge);
    for (const auto& [lift, paint] : {std::pair{2.0f, Paint{Alpha(Colors::white, 0.6f)}},
                                      std::pair{0.0f, Paint{Alpha(kButterDeep, 0.6f)}}})
      // `lift` captured by name: the web build's compiler cannot capture a structured binding.
      PaintShape(image, kCentre - radii, kCentre + radii,
                 [&, lift = lift](vec2 p) {
                   return std::max(Sdf::Arc(p, hub + vec2(0, lift), radius, -60, 60, 2.6f), Sdf::Polygon(p, top));
                 },
                 paint);
  }
  DrawArc(image, kCentre + vec2(6, 2), 30, 100, 150, 4, {Alpha(Colors::white, 0.8f)});
}

// A dab of the knife's stroke: where along it lies, how far it reaches and which way is across.
struct Dab {
  vec2 centre;
  float radius;
  vec2 across;
  float along;  // 0 at the stroke's start, 1 at its end
};

// Dabs every few pixels along `path`: the film narrows at the start, wobbles a little and swells
// into the ridge the knife pushes up at the end.
std::vector<Dab> StrokeDabs(std::span<const vec2> path, float width, float wobble) {
  std::vector<Dab> dabs;
  for (size_t i = 1; i < path.size(); ++i) {
    const vec2 a = path[i - 1], b = path[i], direction = glm::normalize(b - a);
    const int steps = std::max(1, static_cast<int>(glm::distance(a, b) / 4));
    for (int k = 0; k < steps; ++k) {
      const float along = (static_cast<float>(i - 1) + static_cast<float>(k) / static_cast<float>(steps)) /
                          static_cast<float>(path.size() - 1);
      const float swell = 0.65f + 0.35f * std::sin(std::numbers::pi_v<float> / 2 * std::min(along / 0.35f, 1.0f));
      const float ridge = 0.14f * std::exp(-std::pow((1 - along) / 0.08f, 2.0f));
      const float radius = width / 2 * (swell + ridge) * (1 + 0.04f * std::sin(9 * along + wobble));
      dabs.push_back({glm::mix(a, b, static_cast<float>(k) / static_cast<float>(steps)), radius,
                      vec2(-direction.y, direction.x), along});
    }
  }
  return dabs;
}

// Butter drawn along `path` by a knife `width` pixels wide: a thin film, deeper where it is
// thin, glossy along one side, streaked by the blade, with a ridge where the stroke ends.
Image Smear(std::span<const vec2> path, float width, float wobble) {
  const std::vector<Dab> dabs = StrokeDabs(path, width, wobble);
  return MakeImage(kPictureSize, kPictureSize, [&](int x, int y) {
    const vec2 p(static_cast<float>(x) + 0.5f, static_cast<float>(y) + 0.5f);
    const Dab* nearest = &dabs.front();
    float distance = 1e9f;
    for (const Dab& dab : dabs)
      if (const float d = glm::distance(p, dab.centre) - dab.radius; d < distance) distance = d, nearest = &dab;
    if (distance > 1) return Colors::clear;
    const float across = glm::dot(p - nearest->centre, nearest->across) / nearest->radius;  // -1..1
    const float body = std::clamp(-distance / (0.4f * nearest->radius), 0.0f, 1.0f);
    // Fine lines the blade drew along the stroke, and the sheen along its upper side.
    const float streak = 0.12f * (std::pow(std::abs(std::sin(across * 6 + wobble)), 8.0f) - 0.25f);
    const float gloss = 0.3f * std::exp(-std::pow((across + 0.4f) / 0.16f, 2.0f)) * body;
    Color c = Math::Lerp(kButterDeep, kButterTop, body * 0.85f) * (1 + streak);
    c = Math::Lerp(c, Colors::white, gloss);
    c.a = std::clamp(0.5f - distance, 0.0f, 1.0f) * Math::Lerp(0.6f, 0.95f, body);
    return c;
  });
}

// The pats and smears by name, drawn in the shared picture cache under the toy's own prefix.
constexpr const char* kCachePrefix = "Butter ";

const std::vector<ImageCache::NamedDraw>& PatDraws() {
  static const std::vector<ImageCache::NamedDraw> draws = {
      {"Pat block",
       [] {
         Image block(kPictureSize, kPictureSize, Colors::clear);
         PatBlock(block, {44, 34});
         return block;
       }},
      {"Pat stamped",
       [] {
         Image stamped(kPictureSize, kPictureSize, Colors::clear);
         PatBlock(stamped, {42, 36});
         FlowerStamp(stamped);
         return stamped;
       }},
      {"Pat curl",
       [] {
         Image curl(kPictureSize, kPictureSize, Colors::clear);
         PatCurl(curl);
         return curl;
       }},
  };
  return draws;
}

const std::vector<ImageCache::NamedDraw>& SmearDraws() {
  static const std::vector<ImageCache::NamedDraw> draws = {
      {"Smear rising",
       [] {
         return Smear(std::vector<vec2>{{38, 58}, {68, 80}, {98, 98}, {128, 110}, {154, 134}}, 74, 0.4f);
       }},
      {"Smear level",
       [] {
         return Smear(std::vector<vec2>{{30, 102}, {62, 112}, {96, 98}, {128, 88}, {162, 96}}, 78, 2.1f);
       }},
      {"Smear falling",
       [] {
         return Smear(std::vector<vec2>{{46, 142}, {74, 120}, {98, 100}, {122, 80}, {146, 56}}, 72, 4.3f);
       }},
  };
  return draws;
}

// Textures named as their pictures, of the cached images (drawn now unless the start-up warm-up
// has drawn them).
std::vector<std::shared_ptr<Texture>> FromCache(const std::vector<ImageCache::NamedDraw>& draws) {
  std::vector<std::shared_ptr<Texture>> textures;
  for (const auto& [name, draw] : draws)
    textures.push_back(Texture::Make(*ProceduralImages::Get(kCachePrefix + name, draw), name));
  return textures;
}

}  // namespace

std::vector<std::shared_ptr<Texture>> MakePatPictures() { return FromCache(PatDraws()); }

std::vector<std::shared_ptr<Texture>> MakeSmearPictures() { return FromCache(SmearDraws()); }

std::vector<ImageCache::NamedDraw> ButterPictureDraws() {
  std::vector<ImageCache::NamedDraw> draws;
  for (const std::vector<ImageCache::NamedDraw>* set : {&PatDraws(), &SmearDraws()})
    for (const ImageCache::NamedDraw& draw : *set) draws.emplace_back(kCachePrefix + draw.first, draw.second);
  return draws;
}

std::shared_ptr<Texture> MakeSliceTop(std::span<const vec2> outline, int pixelsPerUnit) {
  vec2 lo(1e9f), hi(-1e9f);
  for (const vec2& p : outline) lo = glm::min(lo, p), hi = glm::max(hi, p);
  const ivec2 size = glm::max(ivec2((hi - lo) * static_cast<float>(pixelsPerUnit)), ivec2(1));
  SpeckleDef crumbDef;
  crumbDef.seed = 11;
  crumbDef.base = Hex(0xf1d9a8);
  crumbDef.baseVariation = 0.07f;
  crumbDef.speckleColors = {Hex(0xd9b47c), Hex(0xcfa66c), Hex(0xfbeed2)};
  crumbDef.count = 420;
  crumbDef.minRadius = 1.0f;
  crumbDef.maxRadius = 3.2f;
  const Image crumb = MakeSpeckleTexture(crumbDef);
  constexpr Color kCrustEdge = Hex(0xa35f2c), kCrustGold = Hex(0xd49552);
  Image top = MakeImage(size.x, size.y, [&](int x, int y) {
    const vec2 p = lo + (vec2(x, y) + 0.5f) / vec2(size) * (hi - lo);
    const float inside = -Sdf::Polygon(p, outline);
    if (inside <= 0) return kCrustEdge;
    const Color crust = Math::Lerp(kCrustEdge, kCrustGold, std::clamp(inside / 0.12f, 0.0f, 1.0f));
    // The crumb toasts a little towards the crust.
    const float toast = Math::Lerp(0.92f, 1.0f, inside / 0.6f);
    const Color soft(vec3(crumb.GetPixel(x % crumb.width, y % crumb.height)) * toast, 1);
    return Math::Lerp(crust, soft, std::clamp((inside - 0.1f) / 0.08f, 0.0f, 1.0f));
  });
  return Texture::Make(std::move(top), "Slice top");
}

}  // namespace vindra::game11
