// Planar texture-coordinate mappers for cut faces and hull faces.
#include "engine/geometry/UvMapper.h"

#include <cassert>
#include <limits>

namespace vindra {

PlaneAxes PlaneAxes::FromNormal(const vec3& normal) {
  // A viewer looks along -normal; with the usual up (or +z when looking straight up or down),
  // right = up x forward and the screen up follows from forward x right.
  const vec3 forward = -normal;
  const vec3 worldUp = std::fabs(normal.y) > 0.999f ? vec3(0, 0, 1) : vec3(0, 1, 0);
  PlaneAxes axes;
  axes.right = glm::normalize(glm::cross(worldUp, forward));
  axes.up = glm::cross(forward, axes.right);
  return axes;
}

UvMapper FitUvMapper() {
  return [](std::span<const vec3> points, const vec3& normal, std::span<vec2> uv) {
    const PlaneAxes axes = PlaneAxes::FromNormal(normal);
    vec2 lo(std::numeric_limits<float>::max()), hi(-std::numeric_limits<float>::max());
    for (size_t i = 0; i < points.size(); ++i) {
      uv[i] = axes.Project(points[i]);
      lo = glm::min(lo, uv[i]);
      hi = glm::max(hi, uv[i]);
    }
    // A polygon flat along one axis keeps that coordinate at 0 instead of dividing by nothing.
    const vec2 size = hi - lo;
    const vec2 scale(size.x > 1e-12f ? 1.0f / size.x : 0.0f, size.y > 1e-12f ? 1.0f / size.y : 0.0f);
    for (vec2& t : uv) t = (t - lo) * scale;
  };
}

UvMapper PlanarUvMapper(float unitsPerRepeat) {
  assert(unitsPerRepeat > 0 && "PlanarUvMapper needs a positive size per texture repeat");
  const float scale = 1.0f / unitsPerRepeat;
  return [scale](std::span<const vec3> points, const vec3& normal, std::span<vec2> uv) {
    const PlaneAxes axes = PlaneAxes::FromNormal(normal);
    for (size_t i = 0; i < points.size(); ++i) uv[i] = axes.Project(points[i]) * scale;
  };
}

void MapUv(const UvMapper& mapper, std::span<const vec3> points, const vec3& normal, std::span<vec2> uv) {
  assert(uv.size() == points.size() && "MapUv needs one texture coordinate per point");
  if (mapper) {
    mapper(points, normal, uv);
  } else {
    static const UvMapper fit = FitUvMapper();
    fit(points, normal, uv);
  }
}

}  // namespace vindra
