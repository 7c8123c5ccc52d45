// Texture coordinates for the planar polygons the geometry kits make: cut faces and hull faces.
#pragma once

#include <functional>
#include <span>

#include "engine/math/Math.h"

namespace vindra {

// Axes of a plane as seen from the side its normal points to: `right` to the right, `up` upwards.
struct PlaneAxes {
  vec3 right{1, 0, 0};
  vec3 up{0, 1, 0};

  static PlaneAxes FromNormal(const vec3& normal);
  vec2 Project(const vec3& p) const { return {glm::dot(p, right), glm::dot(p, up)}; }
};

// Fills `uv` (one entry per point) for a planar polygon whose front side faces `normal`.
// Points are in the mesh's local space. Called once per polygon, possibly from a worker thread.
using UvMapper = std::function<void(std::span<const vec3> points, const vec3& normal, std::span<vec2> uv)>;

// Projects onto the polygon's plane and stretches the points' bounds to 0..1. The default.
UvMapper FitUvMapper();
// Projects onto the polygon's plane with `unitsPerRepeat` local units per texture repeat, measured
// from the local origin, so that the cut faces of neighbouring pieces line up.
UvMapper PlanarUvMapper(float unitsPerRepeat = 1.0f);

// Runs `mapper`, or the fit mapper when it is empty.
void MapUv(const UvMapper& mapper, std::span<const vec3> points, const vec3& normal, std::span<vec2> uv);

}  // namespace vindra
