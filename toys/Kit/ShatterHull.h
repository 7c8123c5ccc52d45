// The hull a shatter component cuts: the convex hull of its object's mesh in one of two
// representations. Both split through the engine's convex splitter; the legacy one also keeps its
// topology as point, edge and triangle records.
#pragma once

#include <memory>
#include <string>
#include <vector>

#include "engine/geometry/ConvexHull.h"

namespace vindra {

struct Point {
  int index = 0;
  vec3 position{0};

  explicit Point(const vec3& position) : position(position) {}
};

struct Edge {
  int index = 0;
  Point point0;
  Point point1;
  vec3 line{0};  // point1.position - point0.position when the edge was made

  Edge(const Point& point0, const Point& point1)
      : point0(point0), point1(point1), line(point1.position - point0.position) {}
};

struct Triangle {
  int vertex0, vertex1, vertex2;  // vertex indices
  Point point0, point1, point2;
  Edge edge0, edge1, edge2;

  Triangle(int vertex0, int vertex1, int vertex2, const Point& point0, const Point& point1, const Point& point2,
           const Edge& edge0, const Edge& edge1, const Edge& edge2)
      : vertex0(vertex0), vertex1(vertex1), vertex2(vertex2), point0(point0), point1(point1), point2(point2),
        edge0(edge0), edge1(edge1), edge2(edge2) {}
};

// Values of a shatter component's `internalHullType`; any other value builds no hull.
enum class HullType { Fast = 0, Legacy = 1 };

class ShatterHull {
 public:
  ShatterHull(ConvexHull convex, HullType type);
  // The hull of the mesh's vertices; null when `internalHullType` names no representation.
  static std::shared_ptr<const ShatterHull> Build(const MeshData& mesh, int internalHullType);

  bool IsEmpty() const { return _convex.Empty(); }
  const ConvexHull& Convex() const { return _convex; }
  HullType Type() const { return _type; }
  // Filled for the legacy representation only: faces are fanned into triangles, and every side of
  // a triangle is one edge shared with its neighbour.
  const std::vector<Point>& Points() const { return _points; }
  const std::vector<Edge>& Edges() const { return _edges; }
  const std::vector<Triangle>& Triangles() const { return _triangles; }
  // A short line for the dump: the representation and its size.
  std::string Describe() const;

 private:
  void BuildTopology();

  ConvexHull _convex;
  HullType _type;
  std::vector<Point> _points;
  std::vector<Edge> _edges;
  std::vector<Triangle> _triangles;
};

}  // namespace vindra
