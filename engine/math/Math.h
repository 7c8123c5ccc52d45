// Math types for the whole project: glm vectors, quaternions and matrices, colours and bounds.
// Coordinates are left-handed like most game engines: x right, y up, z forward (into the screen).
#pragma once

#include <glm/glm.hpp>
#include <glm/gtc/quaternion.hpp>
#include <glm/gtc/matrix_transform.hpp>
#include <glm/gtc/type_ptr.hpp>

#include <algorithm>
#include <cmath>

namespace vindra {

using glm::vec2;
using glm::vec3;
using glm::vec4;
using glm::ivec2;
using glm::quat;
using glm::mat3;
using glm::mat4;

// RGBA in 0..1, not premultiplied.
using Color = glm::vec4;

namespace Colors {
inline constexpr Color white{1, 1, 1, 1};
inline constexpr Color black{0, 0, 0, 1};
inline constexpr Color clear{0, 0, 0, 0};
inline constexpr Color red{1, 0, 0, 1};
inline constexpr Color green{0, 1, 0, 1};
inline constexpr Color blue{0, 0, 1, 1};
inline constexpr Color gray{0.5f, 0.5f, 0.5f, 1};
}  // namespace Colors

// An 8-bit-per-channel colour given as 0xRRGGBB (alpha 1).
constexpr Color Hex(unsigned rgb, float alpha = 1.0f) {
  return {((rgb >> 16) & 0xff) / 255.0f, ((rgb >> 8) & 0xff) / 255.0f, (rgb & 0xff) / 255.0f, alpha};
}

namespace Math {
inline constexpr float Pi = 3.14159265358979323846f;
inline constexpr float Deg2Rad = Pi / 180.0f;
inline constexpr float Rad2Deg = 180.0f / Pi;

inline float Clamp01(float v) { return std::clamp(v, 0.0f, 1.0f); }
inline float Lerp(float a, float b, float t) { return a + (b - a) * Clamp01(t); }
inline float LerpUnclamped(float a, float b, float t) { return a + (b - a) * t; }
inline vec3 Lerp(const vec3& a, const vec3& b, float t) { return a + (b - a) * Clamp01(t); }
inline Color Lerp(const Color& a, const Color& b, float t) { return a + (b - a) * Clamp01(t); }
inline bool IsFinite(const vec3& v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }
inline float InverseLerp(float a, float b, float v) { return a == b ? 0.0f : Clamp01((v - a) / (b - a)); }
inline float MoveTowards(float current, float target, float maxDelta) {
  if (std::fabs(target - current) <= maxDelta) return target;
  return current + (target > current ? maxDelta : -maxDelta);
}
// Wraps degrees into [0, 360).
inline float Repeat360(float degrees) {
  float r = std::fmod(degrees, 360.0f);
  if (r < 0) r += 360.0f;
  return r >= 360.0f ? 0.0f : r;
}
// Shortest signed difference b - a in degrees, in (-180, 180].
inline float DeltaAngle(float a, float b) {
  float d = Repeat360(b - a);
  return d > 180.0f ? d - 360.0f : d;
}
// Unsigned angle in degrees between two vectors; 0 when either is zero.
float Angle(const vec3& from, const vec3& to);
// Angle in degrees from `from` to `to`, signed by the sense of rotation about `axis`.
float SignedAngle(const vec3& from, const vec3& to, const vec3& axis);

// Rotation from Euler angles in degrees, applied about z, then x, then y.
quat Euler(const vec3& degrees);
// Euler angles in degrees, each in [0, 360), of the same convention.
vec3 EulerAngles(const quat& q);
quat AngleAxis(float degrees, const vec3& axis);
// Rotation whose forward (+z) is `forward` and whose up is as close to `up` as possible.
quat LookRotation(const vec3& forward, const vec3& up = {0, 1, 0});
}  // namespace Math

// Axis-aligned box given by centre and half size.
struct Bounds {
  vec3 center{0};
  vec3 extents{0};

  vec3 min() const { return center - extents; }
  vec3 max() const { return center + extents; }
  vec3 size() const { return extents * 2.0f; }
  static Bounds FromMinMax(const vec3& lo, const vec3& hi) { return {(lo + hi) * 0.5f, (hi - lo) * 0.5f}; }
  void Encapsulate(const vec3& p);
  bool Contains(const vec3& p) const;
};

struct Plane {
  vec3 normal{0, 1, 0};  // unit length
  float distance = 0;    // signed: points p on the plane satisfy dot(normal, p) + distance == 0

  static Plane FromNormalAndPoint(const vec3& n, const vec3& p);
  float SignedDistance(const vec3& p) const { return glm::dot(normal, p) + distance; }
};

// A screen or widget rectangle: origin at its bottom left, in pixels.
struct Rect {
  float x = 0, y = 0, width = 0, height = 0;
  vec2 center() const { return {x + width * 0.5f, y + height * 0.5f}; }
  vec2 min() const { return {x, y}; }
  vec2 max() const { return {x + width, y + height}; }
  bool Contains(const vec2& p) const { return p.x >= x && p.y >= y && p.x <= x + width && p.y <= y + height; }
  bool operator==(const Rect&) const = default;
};

struct Ray {
  vec3 origin{0};
  vec3 direction{0, 0, 1};  // unit length
  vec3 GetPoint(float d) const { return origin + direction * d; }
};

}  // namespace vindra
