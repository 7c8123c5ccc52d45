// Outer rings and holes of a cut outline, then ear clipping of each ring group.
#include "engine/geometry/CapTriangulator.h"

#include <algorithm>
#include <cmath>

#include "engine/geometry/PolygonTriangulator.h"
#include "engine/geometry/UvMapper.h"

namespace vindra {

using glm::dvec2;

namespace {

struct FlatLoops {
  std::vector<dvec2> points;                // every loop's points in the cut plane, loop after loop
  std::vector<uint32_t> ids;                // the vertex id of each point
  std::vector<std::vector<uint32_t>> rings; // indices into `points`
  std::vector<double> areas;                // signed
};

FlatLoops Flatten(const std::vector<std::vector<uint32_t>>& loops, std::span<const vec3> positions, const vec3& normal) {
  const PlaneAxes axes = PlaneAxes::FromNormal(normal);
  FlatLoops flat;
  for (const auto& loop : loops) {
    std::vector<uint32_t>& ring = flat.rings.emplace_back();
    double area = 0;
    for (uint32_t id : loop) {
      ring.push_back(uint32_t(flat.points.size()));
      flat.points.push_back(dvec2(axes.Project(positions[id])));
      flat.ids.push_back(id);
    }
    for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
      area += flat.points[ring[j]].x * flat.points[ring[i]].y - flat.points[ring[i]].x * flat.points[ring[j]].y;
    flat.areas.push_back(area * 0.5);
  }
  return flat;
}

bool InsideRing(const std::vector<dvec2>& points, const std::vector<uint32_t>& ring, const dvec2& p) {
  bool inside = false;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) {
    const dvec2 &a = points[ring[i]], &b = points[ring[j]];
    if ((a.y > p.y) != (b.y > p.y) && p.x < a.x + (p.y - a.y) * (b.x - a.x) / (b.y - a.y)) inside = !inside;
  }
  return inside;
}

// For each loop: -1 when it is an outer ring, else the outer ring it is a hole of. A hole that no
// outer ring holds (numerical trouble) is filled as an outer ring of its own.
std::vector<int> AssignHoles(const FlatLoops& flat) {
  const size_t count = flat.rings.size();
  size_t largest = 0;
  for (size_t i = 1; i < count; ++i)
    if (std::fabs(flat.areas[i]) > std::fabs(flat.areas[largest])) largest = i;
  const bool outerPositive = flat.areas[largest] >= 0;
  std::vector<int> owner(count, -1);
  for (size_t h = 0; h < count; ++h) {
    if ((flat.areas[h] >= 0) == outerPositive) continue;
    const dvec2 probe = flat.points[flat.rings[h][0]];
    double bestArea = INFINITY;
    for (size_t o = 0; o < count; ++o) {
      const double area = std::fabs(flat.areas[o]);
      if ((flat.areas[o] >= 0) != outerPositive || area >= bestArea) continue;
      if (InsideRing(flat.points, flat.rings[o], probe)) owner[h] = int(o), bestArea = area;
    }
  }
  return owner;
}

CapPolygon Triangulate(const FlatLoops& flat, const PolygonRings& rings) {
  std::vector<uint32_t> triangles;
  TriangulatePolygon(flat.points, rings, triangles);
  CapPolygon polygon;
  for (uint32_t& t : triangles) t = flat.ids[t];
  polygon.triangles = std::move(triangles);
  auto addIds = [&](const std::vector<uint32_t>& ring) {
    for (uint32_t p : ring) polygon.ids.push_back(flat.ids[p]);
  };
  addIds(rings.outer);
  for (const auto& hole : rings.holes) addIds(hole);
  std::sort(polygon.ids.begin(), polygon.ids.end());
  polygon.ids.erase(std::unique(polygon.ids.begin(), polygon.ids.end()), polygon.ids.end());
  return polygon;
}

}  // namespace

std::vector<CapPolygon> TriangulateCap(const std::vector<std::vector<uint32_t>>& loops, std::span<const vec3> positions,
                                       const vec3& normal) {
  if (loops.empty()) return {};
  const FlatLoops flat = Flatten(loops, positions, normal);
  const std::vector<int> owner = AssignHoles(flat);
  std::vector<CapPolygon> polygons;
  for (size_t o = 0; o < loops.size(); ++o) {
    if (owner[o] >= 0) continue;
    PolygonRings rings{flat.rings[o], {}};
    for (size_t h = 0; h < loops.size(); ++h)
      if (owner[h] == int(o)) rings.holes.push_back(flat.rings[h]);
    polygons.push_back(Triangulate(flat, rings));
  }
  return polygons;
}

}  // namespace vindra
