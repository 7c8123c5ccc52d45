// Geometry helpers of the shatter kit.
#pragma once

#include "engine/math/Math.h"

namespace vindra {

class ToolsShatter {
 public:
  ToolsShatter() = delete;

  // True for a point inside the triangle or on its edges and corners, seen along the triangle's
  // normal; false for every point when the triangle has no area.
  static bool IsPointInsideTriangle(const vec3& point, const vec3& triangle0, const vec3& triangle1,
                                    const vec3& triangle2);
  // The same with the normal given: (triangle1 - triangle0) x (triangle2 - triangle0), or any
  // vector on its side of the triangle.
  static bool IsPointInsideTriangle(const vec3& point, const vec3& triangle0, const vec3& triangle1,
                                    const vec3& triangle2, const vec3& triangleNormal);
};

}  // namespace vindra
