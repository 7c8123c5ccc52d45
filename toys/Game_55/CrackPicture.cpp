// Drawing a star crack: rays first (their points are kept), then the rings across them, each
// line twice, shadow under highlight, so it reads on light sky and on dark hills alike.
#include "toys/Game_55/CrackPicture.h"

#include <algorithm>
#include <cmath>
#include <vector>

#include "engine/core/Random.h"
#include "engine/procedural/ImageDraw.h"

namespace vindra {

namespace {

struct Line {
  vec2 from, to;
  float width;
  float opacity;
};

// A jagged ray from near the centre outwards; points[i] lies at about radius i × step.
struct CrackRay {
  std::vector<vec2> points;
  float length = 0;
};

constexpr float kStep = 0.055f;  // ray segment, of the picture's size

CrackRay MakeRay(RandomSource& random, float angle, float length) {
  CrackRay ray;
  ray.length = length;
  float heading = angle;
  vec2 at = 0.03f * vec2(std::cos(angle), std::sin(angle));
  ray.points.push_back(at);
  for (float travelled = 0; travelled < length; travelled += kStep) {
    heading = angle + random.Range(-0.22f, 0.22f);
    at += kStep * random.Range(0.8f, 1.2f) * vec2(std::cos(heading), std::sin(heading));
    ray.points.push_back(at);
  }
  return ray;
}

// Lines thin out and fade towards the ends of the rays.
Line Segment(vec2 a, vec2 b, float reach) {
  const float far = std::clamp(glm::length(b) / reach, 0.0f, 1.0f);
  return {a, b, Math::Lerp(0.017f, 0.006f, far), Math::Lerp(1.0f, 0.7f, far)};
}

std::vector<Line> StarLines(uint32_t seed) {
  RandomSource random(seed * 7919u + 13u);
  const int rays = random.Range(9, 14);
  const float turn = 2 * Math::Pi / static_cast<float>(rays), start = random.Range(0.0f, turn);
  std::vector<CrackRay> star;
  for (int i = 0; i < rays; ++i)
    star.push_back(MakeRay(random, start + turn * (i + random.Range(-0.25f, 0.25f)), random.Range(0.22f, 0.46f)));

  std::vector<Line> lines;
  for (const CrackRay& ray : star) {
    for (size_t i = 1; i < ray.points.size(); ++i) lines.push_back(Segment(ray.points[i - 1], ray.points[i], 0.46f));
    if (ray.points.size() > 4 && random.Value() < 0.6f) {  // a side branch
      const size_t from = static_cast<size_t>(random.Range(2, static_cast<int>(ray.points.size()) - 1));
      const vec2 base = ray.points[from], outward = glm::normalize(base);
      const float side = random.Value() < 0.5f ? -1.0f : 1.0f;
      const vec2 bend = glm::normalize(outward + side * 0.9f * vec2(-outward.y, outward.x));
      const vec2 mid = base + bend * random.Range(0.04f, 0.07f);
      lines.push_back(Segment(base, mid, 0.46f));
      lines.push_back(Segment(mid, mid + glm::normalize(bend + outward) * random.Range(0.03f, 0.06f), 0.46f));
    }
  }
  // Rings: short cracks from one ray to the next at about the same radius, slightly bowed.
  for (int ring = 1; ring <= 3; ++ring) {
    const size_t index = static_cast<size_t>(ring * 2);
    for (int i = 0; i < rays; ++i) {
      const CrackRay &a = star[i], &b = star[(i + 1) % rays];
      if (index >= a.points.size() || index >= b.points.size() || random.Value() < 0.3f) continue;
      const vec2 p = a.points[index], q = b.points[index];
      const vec2 bow = (p + q) * 0.5f * random.Range(1.02f, 1.1f);
      lines.push_back(Segment(p, bow, 0.46f));
      lines.push_back(Segment(bow, q, 0.46f));
    }
  }
  return lines;
}

}  // namespace

Image DrawStarCrack(uint32_t seed, int size) {
  Image picture(size, size, Colors::clear);
  const float s = static_cast<float>(size);
  const vec2 centre(s / 2);
  const std::vector<Line> lines = StarLines(seed);
  const vec2 shadowOffset(1.2f, -1.2f);
  for (const Line& line : lines)
    DrawLine(picture, centre + line.from * s + shadowOffset, centre + line.to * s + shadowOffset, line.width * s * 1.6f,
             {Color(0.3f, 0.34f, 0.5f, 0.42f * line.opacity)});
  for (const Line& line : lines)
    DrawLine(picture, centre + line.from * s, centre + line.to * s, line.width * s, {Color(1, 1, 1, line.opacity)});
  // The crushed point where the finger struck.
  FillCircle(picture, centre + shadowOffset, 0.028f * s, {Color(0.33f, 0.38f, 0.52f, 0.3f)});
  FillCircle(picture, centre, 0.024f * s, {Color(1, 1, 1, 0.9f)});
  return picture;
}

}  // namespace vindra
