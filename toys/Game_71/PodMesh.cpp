// Husk cells and ends of the pea pod, built from one swept section so that neighbours meet.
#include "toys/Game_71/PodMesh.h"

#include <cmath>
#include <functional>
#include <numbers>

namespace vindra {

namespace {

constexpr float kPodPi = std::numbers::pi_v<float>;

// Where a point of the husk goes: x along the pod, `around` from -1 (one lip) through 0 (the
// bottom) to 1 (the other lip), `inset` 0 on the outer wall and 1 on the inner one.
using HuskPoint = std::function<vec3(float x, float around, float inset)>;

// A grid of quads over (x, around) on one wall, each triangle turned to face `outward`.
struct HuskGrid {
  MeshData& mesh;
  int columns, rows;

  uint32_t Add(const vec3& p) {
    mesh.vertices.push_back(p);
    return static_cast<uint32_t>(mesh.vertices.size() - 1);
  }
  void Triangle(uint32_t a, uint32_t b, uint32_t c, const vec3& outward) {
    const std::vector<vec3>& v = mesh.vertices;
    if (glm::dot(glm::cross(v[b] - v[a], v[c] - v[a]), outward) < 0) std::swap(b, c);
    mesh.indices.insert(mesh.indices.end(), {a, b, c});
  }
  // Rows of `columns + 1` points from `pointAt(i, j)`; `outwardAt` says which way the quad
  // (i, j) .. (i + 1, j + 1) faces.
  template <class PointAt, class OutwardAt>
  void Sheet(PointAt&& pointAt, OutwardAt&& outwardAt) {
    const uint32_t first = static_cast<uint32_t>(mesh.vertices.size());
    for (int j = 0; j <= rows; ++j)
      for (int i = 0; i <= columns; ++i) Add(pointAt(i, j));
    const auto at = [&](int i, int j) { return first + static_cast<uint32_t>(j * (columns + 1) + i); };
    for (int j = 0; j < rows; ++j)
      for (int i = 0; i < columns; ++i) {
        const vec3 outward = outwardAt(i, j);
        Triangle(at(i, j), at(i + 1, j), at(i + 1, j + 1), outward);
        Triangle(at(i, j), at(i + 1, j + 1), at(i, j + 1), outward);
      }
  }
};

// The outer and inner walls and the two lips joining them. Points that fall on one another (the
// end's tip) leave thin slivers, which shade like their neighbours.
MeshData SweepHusk(const PodHuskDef& def, int columns, float fromX, float toX, const HuskPoint& point) {
  MeshData mesh;
  HuskGrid grid{mesh, columns, def.segments};
  const auto x = [&](int i) { return fromX + (toX - fromX) * static_cast<float>(i) / columns; };
  const auto around = [&](int j) { return -1 + 2 * static_cast<float>(j) / def.segments; };
  const auto centreOf = [&](int i, int j) { return (point(x(i), around(j), 0.5f) + point(x(i + 1), around(j + 1), 0.5f)) / 2.0f; };
  const auto axisPoint = [&](int i) { return vec3(x(i), 0, 0); };
  for (const float inset : {0.0f, 1.0f}) {
    const float sign = inset == 0 ? 1.0f : -1.0f;
    grid.Sheet([&](int i, int j) { return point(x(i), around(j), inset); },
               [&](int i, int j) { return sign * (centreOf(i, j) - axisPoint(i)); });
    mesh.colors.resize(mesh.vertices.size(), inset == 0 ? def.outside : def.inside);
  }
  // A lip faces on round the section, the way the wall would have gone on.
  HuskGrid lips{mesh, columns, 1};
  for (const float side : {-1.0f, 1.0f})
    lips.Sheet([&](int i, int j) { return point(x(i), side, static_cast<float>(j)); },
               [&](int i, int) { return point(x(i), side, 0.5f) - point(x(i), side * 0.9f, 0.5f); });
  mesh.colors.resize(mesh.vertices.size(), def.outside);
  mesh.RecalculateNormals();
  return mesh;
}

// The section at `around` for a wall of `radius`, squeezed by `pinch` (0..1).
vec3 SectionPoint(const PodHuskDef& def, float x, float around, float radius, float pinch) {
  const float angle = around * def.lipDegrees * kPodPi / 180;
  const float side = std::sin(angle), down = std::cos(angle);
  // The sides press in most low down, so the lips stay apart and the pea rides up between them;
  // the bottom rises under it.
  const float narrowing = 1 - 0.45f * pinch * (1 - 0.6f * around * around);
  const float lift = 0.24f * pinch * std::cos(around * kPodPi / 2);
  return {x, -radius * def.depth * down + lift * def.radius, radius * side * narrowing};
}

}  // namespace

float PodHuskFloor(const PodHuskDef& def) { return -(def.radius - def.thickness) * def.depth; }

MeshData MakePodCell(const PodHuskDef& def, float squeeze) {
  const float half = def.length / 2;
  return SweepHusk(def, def.columns, -half, half, [&](float x, float around, float inset) {
    const float middle = std::cos(kPodPi * x / def.length);  // 1 in the middle, 0 at the ends
    const float radius = def.radius * (def.waist + (1 - def.waist) * middle) - inset * def.thickness;
    return SectionPoint(def, x, around, radius, squeeze * middle * middle);
  });
}

MeshData MakePodEnd(const PodHuskDef& def, float length) {
  return SweepHusk(def, def.columns, 0, length, [&](float x, float around, float inset) {
    const float t = std::abs(x / length);  // 0 where it meets the cells, 1 at the tip
    const float taper = std::sqrt(std::max(0.0f, 1 - t * t));
    const float wall = def.thickness * taper;
    const float radius = def.radius * def.waist * taper - inset * wall;
    vec3 p = SectionPoint(def, x, around, std::max(radius, 0.0f), 0);
    p.y += 0.12f * def.radius * t * t;  // the tip curls up
    return p;
  });
}

}  // namespace vindra
