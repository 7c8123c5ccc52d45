// Hull building and the legacy topology records.
#include "toys/Kit/ShatterHull.h"

#include <map>
#include <utility>

namespace vindra {

// Wraps a convex hull and, for the legacy representation only, derives point, edge and triangle
// records from it. The factory turns the configured integer into a representation and refuses
// other values before computing a hull; the constructor then fills the records once, and nothing
// changes them afterwards.
ShatterHull::ShatterHull(ConvexHull convex, HullType type) : _convex(std::move(convex)), _type(type) {
  if (_type == HullType::Legacy) BuildTopology();
}

std::shared_ptr<const ShatterHull> ShatterHull::Build(const MeshData& mesh, int internalHullType) {
  if (internalHullType != static_cast<int>(HullType::Fast) && internalHullType != static_cast<int>(HullType::Legacy))
    return nullptr;
  return std::make_shared<const ShatterHull>(ConvexHull::FromPoints(mesh.vertices), static_cast<HullType>(internalHullType));
}

void ShatterHull::BuildTopology() {
  for (const vec3& position : _convex.Points()) {
    _points.emplace_back(position);
    _points.back().index = static_cast<int>(_points.size()) - 1;
  }
  // Keyed by the smaller and then the larger point index, so 5 to 2 and 2 to 5 find the same edge.
  // The value is the edge's position in _edges.
  std::map<std::pair<uint32_t, uint32_t>, size_t> edgeOf;
  auto edge = [&](uint32_t a, uint32_t b) {
    auto [found, added] = edgeOf.try_emplace({std::min(a, b), std::max(a, b)}, _edges.size());
    if (added) {
      _edges.emplace_back(_points[a], _points[b]);
      _edges.back().index = static_cast<int>(found->second);
    }
    return found->second;
  };
  for (const ConvexHull::Face& face : _convex.Faces()) {
    std::span<const uint32_t> corners = _convex.Corners(face);
    // Fans each face from its first corner: corners 0, 1, 2, 3 give triangles 0, 1, 2 and 0, 2, 3,
    // which share the diagonal.
    for (size_t i = 1; i + 1 < corners.size(); ++i) {
      const uint32_t a = corners[0], b = corners[i], c = corners[i + 1];
      const size_t ab = edge(a, b), bc = edge(b, c), ca = edge(c, a);
      _triangles.emplace_back(a, b, c, _points[a], _points[b], _points[c], _edges[ab], _edges[bc], _edges[ca]);
    }
  }
}

std::string ShatterHull::Describe() const {
  if (_type == HullType::Fast) return "fast, " + std::to_string(_convex.Faces().size()) + " faces";
  return "legacy, " + std::to_string(_points.size()) + " points, " + std::to_string(_edges.size()) + " edges, " +
         std::to_string(_triangles.size()) + " triangles";
}

}  // namespace vindra
