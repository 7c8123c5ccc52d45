// Angle helpers and the z-x-y Euler convention used by transforms and tweens.
#include "engine/math/Math.h"

namespace vindra {

// Measures angles between vectors, builds rotations and takes them apart, and supports boxes and
// planes. The angle, axis and look functions answer 0 or the identity rotation for input too short
// to have a direction. Euler and EulerAngles must keep to the same y * x * z product, since one
// undoes the other.
float Math::Angle(const vec3& from, const vec3& to) {
  float denom = std::sqrt(glm::dot(from, from) * glm::dot(to, to));
  if (denom < 1e-15f) return 0.0f;
  float c = std::clamp(glm::dot(from, to) / denom, -1.0f, 1.0f);
  return std::acos(c) * Rad2Deg;
}

float Math::SignedAngle(const vec3& from, const vec3& to, const vec3& axis) {
  float angle = Angle(from, to);
  // Turning x to y gives +90 about z and -90 about -z; parallel vectors have a zero cross product
  // and count as positive.
  float sign = glm::dot(axis, glm::cross(from, to)) < 0 ? -1.0f : 1.0f;
  return angle * sign;
}

quat Math::AngleAxis(float degrees, const vec3& axis) {
  float len = glm::length(axis);
  if (len < 1e-12f) return quat(1, 0, 0, 0);
  return glm::angleAxis(degrees * Deg2Rad, axis / len);
}

quat Math::Euler(const vec3& d) {
  quat qx = AngleAxis(d.x, {1, 0, 0});
  quat qy = AngleAxis(d.y, {0, 1, 0});
  quat qz = AngleAxis(d.z, {0, 0, 1});
  return qy * qx * qz;
}

vec3 Math::EulerAngles(const quat& qIn) {
  quat q = glm::normalize(qIn);
  // Matrix of R = Ry * Rx * Rz; element m[col][row].
  mat3 m = glm::mat3_cast(q);
  float sinX = -m[2][1];  // row 1, col 2
  // Rounding can push the sine just past 1, where asin gives NaN.
  sinX = std::clamp(sinX, -1.0f, 1.0f);
  float x = std::asin(sinX);
  float y, z;
  // Both arguments of each atan2 here carry a factor cos x, so near 90 degrees they vanish and y
  // and z can no longer be told apart.
  if (std::fabs(sinX) < 0.99999f) {
    y = std::atan2(m[2][0], m[2][2]);
    z = std::atan2(m[0][1], m[1][1]);
  } else {
    // Gimbal lock: fold z into y.
    y = std::atan2(-m[0][2], m[0][0]);
    z = 0.0f;
  }
  return {Repeat360(x * Rad2Deg), Repeat360(y * Rad2Deg), Repeat360(z * Rad2Deg)};
}

quat Math::LookRotation(const vec3& forward, const vec3& up) {
  float len = glm::length(forward);
  if (len < 1e-9f) return quat(1, 0, 0, 0);
  vec3 f = forward / len;
  vec3 r = glm::cross(up, f);
  // With up along forward the cross product vanishes, so another axis stands in: y, or x when
  // forward is itself close to y.
  if (glm::dot(r, r) < 1e-12f) r = glm::cross(std::fabs(f.y) < 0.9f ? vec3(0, 1, 0) : vec3(1, 0, 0), f);
  r = glm::normalize(r);
  vec3 u = glm::cross(f, r);
  mat3 m(r, u, f);  // columns: right, up, forward
  return glm::normalize(glm::quat_cast(m));
}

void Bounds::Encapsulate(const vec3& p) {
  // A default box is the single point at the origin, so growing one from there keeps the origin
  // inside.
  vec3 lo = glm::min(min(), p), hi = glm::max(max(), p);
  *this = FromMinMax(lo, hi);
}

bool Bounds::Contains(const vec3& p) const {
  vec3 lo = min(), hi = max();
  return p.x >= lo.x && p.y >= lo.y && p.z >= lo.z && p.x <= hi.x && p.y <= hi.y && p.z <= hi.z;
}

Plane Plane::FromNormalAndPoint(const vec3& n, const vec3& p) {
  vec3 nn = glm::normalize(n);
  // A normal along y through (0, 3, 0) gives -3, which puts (0, 5, 0) at distance 2.
  return {nn, -glm::dot(nn, p)};
}

}  // namespace vindra
