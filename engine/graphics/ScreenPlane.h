// Screen points in flat, screen-space scenes seen through an orthographic camera: the world point
// under a pixel on the camera's own plane (depth 0), and an object moved under a pixel while it
// keeps its own depth.
#pragma once

#include "engine/math/Math.h"

namespace vindra {

class Camera;

// The world point under screen pixel `screen` (pixels, origin at the bottom left) at depth 0, on
// the camera's own plane. Through an orthographic camera looking along z, its x and y are those
// under the pixel at any depth.
vec3 ScreenToWorldAtDepth0(const Camera& camera, vec2 screen);
// `position` moved under screen pixel `screen` in x and y, keeping its own z.
vec3 UnderScreenPoint(const Camera& camera, vec2 screen, const vec3& position);

}  // namespace vindra
