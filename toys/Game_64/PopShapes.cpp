// Outlines sampled from smooth functions of the angle, so that the slab's rim rounds them softly.
#include "toys/Game_64/PopShapes.h"

#include "engine/procedural/Outlines2D.h"

namespace vindra {

namespace {

constexpr int kSamples = 120;

template <class RadiusAt>
std::vector<vec2> Polar(RadiusAt&& radiusAt, vec2 centre = vec2(0)) {
  std::vector<vec2> outline;
  for (int i = 0; i < kSamples; ++i) {
    const float angle = 2 * Math::Pi * i / kSamples;
    const vec2 direction{std::cos(angle), std::sin(angle)};
    outline.push_back(centre + direction * radiusAt(direction, angle));
  }
  return outline;
}

// Tips and notches both rounded: the radius swings smoothly between the two.
std::vector<vec2> SoftStar() {
  return Polar([](vec2, float angle) {
    const float swing = 0.5f + 0.5f * std::cos(5 * (angle - Math::Pi / 2));
    return 1.3f + 1.05f * std::pow(swing, 1.6f);
  });
}

// A round head with two round ears: the far crossing of the ray from the head's centre with
// the union of the three circles (each ray leaves the head, then maybe an ear).
std::vector<vec2> BearHead() {
  struct Circle {
    vec2 centre;
    float radius;
  };
  const Circle circles[] = {{{0, 0}, 1.7f}, {{-1.28f, 1.36f}, 0.7f}, {{1.28f, 1.36f}, 0.7f}};
  return Polar(
      [&](vec2 direction, float) {
        float far = 0;
        for (const Circle& c : circles) {
          const float along = glm::dot(direction, c.centre);
          const float disc = along * along - glm::dot(c.centre, c.centre) + c.radius * c.radius;
          if (disc >= 0) far = std::max(far, along + std::sqrt(disc));
        }
        return far;
      },
      vec2(0, -0.25f));
}

}  // namespace

const std::vector<PopShape>& PopShapes() {
  static const std::vector<PopShape> shapes = {
      {"Heart", HeartOutline(4.3f, kSamples), Hex(0xf9c6d4)},
      {"Star", SoftStar(), Hex(0xffe2a6)},
      {"Bear", BearHead(), Hex(0xe8ccb4)},
  };
  return shapes;
}

}  // namespace vindra
