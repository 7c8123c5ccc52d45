// Ear clipping over a circular node list: holes are joined to the outline by bridge edges (from each
// hole's rightmost vertex to a vertex it can see), then ears are clipped until a triangle is left.
// The outline is mirrored when needed so that it runs counter-clockwise in the working frame.
#include "engine/geometry/PolygonTriangulator.h"

#include <algorithm>
#include <cmath>
#include <limits>

namespace vindra {

using glm::dvec2;

namespace {

// Twice the signed area of (a, b, c); positive when c lies left of a->b.
double Cross(const dvec2& a, const dvec2& b, const dvec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double RingArea(std::span<const dvec2> points, const std::vector<uint32_t>& ring) {
  double area = 0;
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++)
    area += points[ring[j]].x * points[ring[i]].y - points[ring[i]].x * points[ring[j]].y;
  return area * 0.5;
}

// Point in triangle (a, b, c) wound counter-clockwise, edges included or not.
bool InTriangle(const dvec2& a, const dvec2& b, const dvec2& c, const dvec2& p, bool withEdges) {
  const double d1 = Cross(a, b, p), d2 = Cross(b, c, p), d3 = Cross(c, a, p);
  return withEdges ? (d1 >= 0 && d2 >= 0 && d3 >= 0) : (d1 > 0 && d2 > 0 && d3 > 0);
}

class EarClipper {
 public:
  EarClipper(std::span<const dvec2> points, bool mirror) : _points(points), _mirror(mirror) {}

  // Links the ring into a circle and returns one of its nodes.
  int AddRing(const std::vector<uint32_t>& ring) {
    const int first = int(_nodes.size());
    for (uint32_t index : ring) {
      if (int(_nodes.size()) > first && _nodes.back().index == index) continue;
      const dvec2& p = _points[index];
      _nodes.push_back({index, _mirror ? dvec2(p.x, -p.y) : p, 0, 0});
    }
    const int last = int(_nodes.size()) - 1;
    for (int i = first; i <= last; ++i) Link(i, i == last ? first : i + 1);
    return first;
  }

  int Rightmost(int start) const {
    int best = start;
    for (int n = Next(start); n != start; n = Next(n))
      if (Pos(n).x > Pos(best).x || (Pos(n).x == Pos(best).x && Pos(n).y < Pos(best).y)) best = n;
    return best;
  }
  double X(int node) const { return Pos(node).x; }

  // Joins the hole whose rightmost node is `hole` into the outline; false when no vertex of the
  // outline lies to its right (a hole outside the outline).
  bool Bridge(int outline, int hole) {
    const int target = BridgeTarget(outline, Pos(hole));
    if (target < 0) return false;
    const int outlineNext = Next(target), holePrev = Prev(hole);
    const int targetCopy = Clone(target), holeCopy = Clone(hole);
    Link(target, hole);
    Link(holePrev, holeCopy);
    Link(holeCopy, targetCopy);
    Link(targetCopy, outlineNext);
    return true;
  }

  void Clip(int start, std::vector<uint32_t>& out) {
    int count = 0;
    int n = start;
    do {
      ++count;
      UpdateReflex(n);
      n = Next(n);
    } while (n != start);
    int node = start, examined = 0;
    bool flat = false;  // second pass: accept zero-area ears and let touching points through
    while (count > 3) {
      if (IsEar(node, flat) || (flat && examined >= count)) {
        if (examined >= count) node = MostConvex(node);
        const int prev = Prev(node), next = Next(node);
        Emit(prev, node, next, out);
        Link(prev, next);
        if (_nodes[node].reflex) --_reflexCount;
        UpdateReflex(prev);
        UpdateReflex(next);
        node = next;
        --count;
        examined = 0;
        flat = false;
        continue;
      }
      node = Next(node);
      if (++examined >= count && !flat) {
        flat = true;
        examined = 0;
      }
    }
    Emit(Prev(node), node, Next(node), out);
  }

 private:
  struct Node {
    uint32_t index;
    dvec2 p;
    int prev, next;
    bool reflex = false;  // not strictly convex; kept up to date while clipping
  };

  const dvec2& Pos(int n) const { return _nodes[n].p; }
  int Next(int n) const { return _nodes[n].next; }
  int Prev(int n) const { return _nodes[n].prev; }
  void Link(int a, int b) {
    _nodes[a].next = b;
    _nodes[b].prev = a;
  }
  int Clone(int n) {
    _nodes.push_back(_nodes[n]);
    return int(_nodes.size()) - 1;
  }
  bool IsConvex(int n) const { return Cross(Pos(Prev(n)), Pos(n), Pos(Next(n))) > 0; }
  void UpdateReflex(int n) {
    const bool reflex = !IsConvex(n);
    _reflexCount += int(reflex) - int(_nodes[n].reflex);
    _nodes[n].reflex = reflex;
  }

  void Emit(int a, int b, int c, std::vector<uint32_t>& out) const {
    const uint32_t ia = _nodes[a].index, ib = _nodes[b].index, ic = _nodes[c].index;
    if (ia == ib || ib == ic || ic == ia) return;  // a collapsed corner closes nothing
    out.insert(out.end(), {ia, ib, ic});
  }

  bool IsEar(int b, bool flat) const {
    const int a = Prev(b), c = Next(b);
    const dvec2 &pa = Pos(a), &pb = Pos(b), &pc = Pos(c);
    const double area = Cross(pa, pb, pc);
    if (flat ? area < 0 : area <= 0) return false;
    // Only a reflex (or straight) corner can be the first to poke into a candidate ear.
    if (_reflexCount - int(_nodes[b].reflex) == 0) return true;
    for (int r = Next(c); r != a; r = Next(r)) {
      const dvec2& p = Pos(r);
      if (p == pa || p == pb || p == pc || !_nodes[r].reflex) continue;
      if (InTriangle(pa, pb, pc, p, !flat)) return false;
    }
    return true;
  }

  int MostConvex(int start) const {
    int best = start;
    double bestArea = -std::numeric_limits<double>::infinity();
    int n = start;
    do {
      const double area = Cross(Pos(Prev(n)), Pos(n), Pos(Next(n)));
      if (area > bestArea) bestArea = area, best = n;
      n = Next(n);
    } while (n != start);
    return best;
  }

  // The outline edge first hit by a ray from m towards +x, then the vertex of it that m can see.
  int BridgeTarget(int outline, const dvec2& m) const {
    double hitX = std::numeric_limits<double>::infinity();
    int edge = -1;
    int n = outline;
    do {
      const dvec2 &a = Pos(n), &b = Pos(Next(n));
      // The outline runs counter-clockwise, so the edges right of an inner point go upwards.
      if (a.y <= m.y && m.y <= b.y && a.y != b.y) {
        const double x = a.x + (m.y - a.y) * (b.x - a.x) / (b.y - a.y);
        if (x >= m.x && x < hitX) hitX = x, edge = n;
      }
      n = Next(n);
    } while (n != outline);
    if (edge < 0) return -1;
    const dvec2 hit(hitX, m.y);
    int target = Pos(Next(edge)) == hit || Pos(Next(edge)).x > Pos(edge).x ? Next(edge) : edge;
    if (Pos(edge) == hit) target = edge;
    target = NearestBlockingReflex(outline, m, hit, target);
    return CopyFacing(outline, target, m);
  }

  // A reflex vertex inside the triangle (m, hit, target) hides the target; the one closest in angle
  // to the ray is visible instead.
  int NearestBlockingReflex(int outline, const dvec2& m, const dvec2& hit, int target) const {
    const dvec2 t = Pos(target);
    const double turn = Cross(m, hit, t);
    if (turn == 0) return target;
    const dvec2 &a = m, &b = turn > 0 ? hit : t, &c = turn > 0 ? t : hit;
    int best = target;
    double bestTan = std::numeric_limits<double>::infinity(), bestDx = 0;
    int n = outline;
    do {
      const dvec2& p = Pos(n);
      if (n != target && p != t && !IsConvex(n) && p.x > m.x && InTriangle(a, b, c, p, true)) {
        const double tan = std::fabs(p.y - m.y) / (p.x - m.x), dx = p.x - m.x;
        if (tan < bestTan || (tan == bestTan && dx < bestDx)) best = n, bestTan = tan, bestDx = dx;
      }
      n = Next(n);
    } while (n != outline);
    return best;
  }

  // Bridges already made leave copies of a vertex; the bridge must leave from the copy whose corner
  // opens towards m.
  int CopyFacing(int outline, int target, const dvec2& m) const {
    int n = outline;
    do {
      if (Pos(n) == Pos(target) && CornerFaces(n, m)) return n;
      n = Next(n);
    } while (n != outline);
    return target;
  }

  bool CornerFaces(int n, const dvec2& p) const {
    const dvec2 &a = Pos(Prev(n)), &b = Pos(n), &c = Pos(Next(n));
    const bool leftOfIn = Cross(a, b, p) >= 0, leftOfOut = Cross(b, c, p) >= 0;
    return Cross(a, b, c) >= 0 ? leftOfIn && leftOfOut : leftOfIn || leftOfOut;
  }

  std::span<const dvec2> _points;
  bool _mirror;
  std::vector<Node> _nodes;
  int _reflexCount = 0;  // reflex nodes of the ring being clipped
};

}  // namespace

void TriangulatePolygon(std::span<const dvec2> points, const PolygonRings& polygon, std::vector<uint32_t>& triangles) {
  if (polygon.outer.size() < 3) return;
  EarClipper clipper(points, RingArea(points, polygon.outer) < 0);
  const int outline = clipper.AddRing(polygon.outer);
  // Rightmost holes first: each bridge then runs to the outline or to a hole already joined to it.
  std::vector<std::pair<int, const std::vector<uint32_t>*>> holes;  // rightmost node, ring
  for (const auto& hole : polygon.holes)
    if (hole.size() >= 3) holes.emplace_back(clipper.Rightmost(clipper.AddRing(hole)), &hole);
  std::stable_sort(holes.begin(), holes.end(),
                   [&](const auto& a, const auto& b) { return clipper.X(a.first) > clipper.X(b.first); });
  for (const auto& [node, ring] : holes)
    if (!clipper.Bridge(outline, node)) TriangulatePolygon(points, {*ring, {}}, triangles);
  clipper.Clip(outline, triangles);
}

}  // namespace vindra
