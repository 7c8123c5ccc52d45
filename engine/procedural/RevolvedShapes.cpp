// Profiles (and, for curved ones, exact normals) of the round primitives, handed to the lathe.
#include "engine/procedural/RevolvedShapes.h"

#include <algorithm>
#include <cassert>

#include "engine/procedural/Lathe.h"

namespace vindra {

namespace {

// Appends an arc of `steps` segments around `center` from angle a0 to a1 (radians) with its
// outward normals; a first point that repeats the last one is skipped.
void AppendArc(LatheDef& lathe, const vec2& center, float radius, float a0, float a1, int steps) {
  assert(steps >= 1);
  for (int i = 0; i <= steps; ++i) {
    const float a = a0 + (a1 - a0) * static_cast<float>(i) / steps;
    vec2 dir{std::cos(a), std::sin(a)};
    // Points meant to lie on the axis must lie exactly on it, or the poles would not close.
    if (center.x == 0 && std::fabs(dir.x) < 1e-6f) dir = {0.0f, dir.y > 0 ? 1.0f : -1.0f};
    const vec2 point = center + dir * radius;
    if (!lathe.profile.empty() && lathe.profile.back() == point) continue;
    lathe.profile.push_back(point);
    lathe.normals.push_back(dir);
  }
}

// A straight-sided profile, bottom to top; the lathe finds its creases.
LatheDef FrustumProfile(float bottomRadius, float topRadius, float height, int heightSegments,
                        bool capBottom, bool capTop, int segments) {
  assert(heightSegments >= 1);
  LatheDef lathe;
  lathe.segments = segments;
  const float y0 = -height * 0.5f;
  if (capBottom) lathe.profile.push_back({0, y0});
  for (int i = 0; i <= heightSegments; ++i) {
    const float t = static_cast<float>(i) / heightSegments;
    lathe.profile.push_back({Math::LerpUnclamped(bottomRadius, topRadius, t), y0 + height * t});
  }
  if (capTop && topRadius > 0) lathe.profile.push_back({0, -y0});
  return lathe;
}

}  // namespace

MeshData MakeSphere(const SphereDef& def) {
  LatheDef lathe;
  lathe.segments = def.segments;
  AppendArc(lathe, {0, 0}, def.radius, -Math::Pi / 2, Math::Pi / 2, def.rings);
  return MakeLathe(lathe);
}

MeshData MakeCylinder(const CylinderDef& def) {
  return MakeLathe(FrustumProfile(def.radius, def.radius, def.height, def.heightSegments, def.capBottom,
                                  def.capTop, def.segments));
}

MeshData MakeCone(const ConeDef& def) {
  return MakeLathe(
      FrustumProfile(def.radius, 0.0f, def.height, def.heightSegments, def.capBase, false, def.segments));
}

MeshData MakeCapsule(const CapsuleDef& def) {
  assert(def.height >= 2 * def.radius && "a capsule's height includes both hemispheres");
  const float half = def.height * 0.5f - def.radius;
  LatheDef lathe;
  lathe.segments = def.segments;
  AppendArc(lathe, {0, -half}, def.radius, -Math::Pi / 2, 0, def.rings);
  AppendArc(lathe, {0, half}, def.radius, 0, Math::Pi / 2, def.rings);
  return MakeLathe(lathe);
}

MeshData MakeRoundedCylinder(const RoundedCylinderDef& def) {
  const float half = def.height * 0.5f;
  const float edge = std::min({def.edgeRadius, def.radius, half});
  if (edge <= 0) return MakeCylinder({def.radius, def.height, def.segments});
  LatheDef lathe;
  lathe.segments = def.segments;
  lathe.profile.push_back({0, -half});
  lathe.normals.push_back({0, -1});
  AppendArc(lathe, {def.radius - edge, -half + edge}, edge, -Math::Pi / 2, 0, def.edgeSegments);
  AppendArc(lathe, {def.radius - edge, half - edge}, edge, 0, Math::Pi / 2, def.edgeSegments);
  if (lathe.profile.back() != vec2(0, half)) {
    lathe.profile.push_back({0, half});
    lathe.normals.push_back({0, 1});
  }
  return MakeLathe(lathe);
}

MeshData MakeTorus(const TorusDef& def) {
  assert(def.tubeRadius > 0 && def.tubeRadius < def.radius);
  LatheDef lathe;
  lathe.segments = def.segments;
  // Counter-clockwise from the inside keeps the outside on the right and the seam out of sight.
  AppendArc(lathe, {def.radius, 0}, def.tubeRadius, Math::Pi, 3 * Math::Pi, def.tubeSegments);
  lathe.profile.back() = lathe.profile.front();
  lathe.normals.back() = lathe.normals.front();
  return MakeLathe(lathe);
}

}  // namespace vindra
