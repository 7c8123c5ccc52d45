// The point-in-triangle test.
#include "toys/Kit/ToolsShatter.h"

namespace vindra {

namespace {
// Vectors closer than this (squared length of their difference) count as equal.
constexpr float kApproximatelyEqualSquared = 1e-10f;
}  // namespace

// Takes the normal from the corners themselves, so clockwise and anticlockwise triangles give the
// same answer.
bool ToolsShatter::IsPointInsideTriangle(const vec3& point, const vec3& triangle0, const vec3& triangle1,
                                         const vec3& triangle2) {
  const vec3 normal = glm::cross(triangle1 - triangle0, triangle2 - triangle0);
  return IsPointInsideTriangle(point, triangle0, triangle1, triangle2, normal);
}

bool ToolsShatter::IsPointInsideTriangle(const vec3& point, const vec3& triangle0, const vec3& triangle1,
                                         const vec3& triangle2, const vec3& triangleNormal) {
  const vec3 area = glm::cross(triangle1 - triangle0, triangle2 - triangle0);
  // Without this, a triangle squeezed to a line would have a normal of about zero, and the >= 0
  // tests below could pass for points far away.
  if (glm::dot(area, area) < kApproximatelyEqualSquared) return false;
  const vec3 a = triangle0 - point, b = triangle1 - point, c = triangle2 - point;
  // Each edge must turn to the normal's side. For corners (0,0), (1,0), (0,1) and the point (1,1),
  // the second product is -1, so the point is outside.
  return glm::dot(glm::cross(a, b), triangleNormal) >= 0 && glm::dot(glm::cross(b, c), triangleNormal) >= 0 &&
         glm::dot(glm::cross(c, a), triangleNormal) >= 0;
}

}  // namespace vindra
