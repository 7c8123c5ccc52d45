// Screen-plane placement.
#include "engine/graphics/ScreenPlane.h"

#include "engine/graphics/Camera.h"

namespace vindra {

// Asks the camera for the world point at depth 0; UnderScreenPoint takes x and y from it and z
// from the given position.
vec3 ScreenToWorldAtDepth0(const Camera& camera, vec2 screen) { return camera.ScreenToWorldPoint({screen, 0}); }

vec3 UnderScreenPoint(const Camera& camera, vec2 screen, const vec3& position) {
  const vec3 under = ScreenToWorldAtDepth0(camera, screen);
  return {under.x, under.y, position.z};
}

}  // namespace vindra
