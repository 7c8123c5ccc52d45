// A camera: projection, the layers it sees, clearing, and conversions between screen pixels
// (origin at the bottom left), viewport fractions and world space.
#pragma once

#include "engine/core/Component.h"
#include "engine/math/Math.h"

namespace vindra {

class Camera : public Component {
 public:
  enum class Clear { SolidColor, DepthOnly, Nothing };

  float fieldOfView = 60;  // vertical, degrees
  float nearClipPlane = 0.3f;
  float farClipPlane = 1000;
  bool orthographic = false;
  float orthographicSize = 5;  // half the view height in world units
  Clear clearFlags = Clear::SolidColor;
  Color backgroundColor = Hex(0xdfe7f2);
  float depth = 0;               // cameras draw in increasing depth
  Rect rect{0, 0, 1, 1};         // viewport as fractions of the screen
  uint32_t cullingMask = ~0u;    // layers drawn

  // The first enabled camera tagged "MainCamera", else the first enabled camera.
  static Camera* Main();

  float Aspect() const;
  Rect PixelRect() const;
  mat4 ViewMatrix() const;
  mat4 ProjectionMatrix() const;

  // Screen pixels (x, y) to a ray from the camera through that point.
  Ray ScreenPointToRay(const vec3& screen) const;
  // World point to screen pixels; z is the distance in front of the camera (negative: behind).
  vec3 WorldToScreenPoint(const vec3& world) const;
  // Screen pixels with z = distance in front of the camera to a world point.
  vec3 ScreenToWorldPoint(const vec3& screen) const;
  vec3 ViewportToWorldPoint(const vec3& viewport) const;
  vec3 WorldToViewportPoint(const vec3& world) const;

  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
