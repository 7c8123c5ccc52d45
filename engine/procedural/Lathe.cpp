// Lathe: the profile becomes sweep rows (split at creases), swept around the y axis.
#include "engine/procedural/Lathe.h"

#include <cassert>

#include "engine/procedural/Sweep.h"

namespace vindra {

namespace {

vec2 SegmentNormal(const vec2& a, const vec2& b) {
  const vec2 d = glm::normalize(b - a);
  return {d.y, -d.x};  // right of the walking direction
}

float AngleBetween(const vec2& a, const vec2& b) {
  return std::acos(std::clamp(glm::dot(a, b), -1.0f, 1.0f)) * Math::Rad2Deg;
}

std::vector<vec2> WithoutRepeats(const std::vector<vec2>& points) {
  std::vector<vec2> out;
  for (const vec2& p : points)
    if (out.empty() || out.back() != p) out.push_back(p);
  return out;
}

// Normal at an open end: on the axis a smooth surface must face along the axis, unless the end
// is a point (a cone's tip), which keeps its slope.
vec2 EndNormal(const vec2& point, const vec2& segmentNormal, float creaseAngle) {
  if (point.x != 0.0f) return segmentNormal;
  const vec2 axial{0.0f, segmentNormal.y >= 0 ? 1.0f : -1.0f};
  return AngleBetween(segmentNormal, axial) <= creaseAngle ? axial : segmentNormal;
}

std::vector<SweepRow> DerivedRows(const std::vector<vec2>& profile, float creaseAngle) {
  const size_t n = profile.size();
  const bool closed = n > 3 && profile.front() == profile.back();
  const std::vector<float> v = ArcLengthParameters(profile);
  std::vector<SweepRow> rows;
  for (size_t i = 0; i < n; ++i) {
    const bool hasPrev = i > 0 || closed;
    const bool hasNext = i + 1 < n || closed;
    const vec2 prev = hasPrev ? SegmentNormal(profile[i > 0 ? i - 1 : n - 2], profile[i]) : vec2(0);
    const vec2 next = hasNext ? SegmentNormal(profile[i], profile[i + 1 < n ? i + 1 : 1]) : vec2(0);
    if (!hasPrev || !hasNext) {
      rows.push_back({profile[i], EndNormal(profile[i], hasPrev ? prev : next, creaseAngle), v[i]});
    } else if (AngleBetween(prev, next) <= creaseAngle) {
      rows.push_back({profile[i], glm::normalize(prev + next), v[i]});
    } else {
      rows.push_back({profile[i], prev, v[i]});
      rows.push_back({profile[i], next, v[i]});
    }
  }
  return rows;
}

std::vector<SweepRow> GivenRows(const LatheDef& def) {
  const std::vector<float> v = ArcLengthParameters(def.profile);
  std::vector<SweepRow> rows;
  for (size_t i = 0; i < def.profile.size(); ++i)
    rows.push_back({def.profile[i], glm::normalize(def.normals[i]), v[i]});
  return rows;
}

std::vector<SweepColumn> AxisColumns(int segments) {
  std::vector<SweepColumn> columns;
  for (int i = 0; i <= segments; ++i) {
    // The last column repeats the first exactly so that the seam closes.
    const double angle = 2.0 * 3.14159265358979323846 * (i == segments ? 0 : i) / segments;
    const vec3 dir{static_cast<float>(std::cos(angle)), 0.0f, static_cast<float>(std::sin(angle))};
    columns.push_back({vec3(0), dir, dir, static_cast<float>(i) / segments});
  }
  return columns;
}

}  // namespace

MeshData MakeLathe(const LatheDef& def) {
  assert(def.normals.empty() || def.normals.size() == def.profile.size());
  assert(def.segments >= 3 && "a lathe needs at least 3 segments around its axis");
  const std::vector<SweepRow> rows =
      def.normals.empty() ? DerivedRows(WithoutRepeats(def.profile), def.creaseAngle) : GivenRows(def);
  MeshBuilder builder;
  AddSweep(builder, AxisColumns(def.segments), rows, {0, 1, 0});
  return std::move(builder).Build();
}

}  // namespace vindra
