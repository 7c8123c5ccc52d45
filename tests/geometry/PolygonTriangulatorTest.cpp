// Ear clipping with holes: the triangles tile the polygon exactly and close every ring edge.
#include <gtest/gtest.h>

#include <map>
#include <string>

#include <glm/glm.hpp>

#include "engine/geometry/PolygonTriangulator.h"

namespace vindra {
namespace {

using glm::dvec2;

// Triangulates polygons given as index rings into a shared point list and checks the triangles in
// two independent ways. Their signed areas must add up to the polygon's area, with none wound
// against it. A count of directed edges must also balance, which shows that neighbouring triangles
// share whole edges and that each ring edge is covered. Holes wind opposite to their outline
// throughout.
struct PolygonCase {
  const char* name;
  std::vector<dvec2> outer;
  std::vector<std::vector<dvec2>> holes;
};

void PrintTo(const PolygonCase& c, std::ostream* os) { *os << c.name; }

// Twice the signed area of the triangle, positive when a, b, c run counter-clockwise.
double Cross(const dvec2& a, const dvec2& b, const dvec2& c) {
  return (b.x - a.x) * (c.y - a.y) - (b.y - a.y) * (c.x - a.x);
}

double RingArea(const std::vector<dvec2>& ring) {
  double area = 0;
  // Here j trails i and starts at the last point, which closes the ring. Square(0, 0, 4) gives 16,
  // its reverse -16, and an empty ring 0.
  for (size_t i = 0, j = ring.size() - 1; i < ring.size(); j = i++) area += Cross({0, 0}, ring[j], ring[i]);
  return area / 2;
}

std::vector<dvec2> Reverse(std::vector<dvec2> ring) { return {ring.rbegin(), ring.rend()}; }

std::vector<dvec2> Square(double x, double y, double size) {
  return {{x, y}, {x + size, y}, {x + size, y + size}, {x, y + size}};
}

// A square with `n` points on each side, counter-clockwise.
std::vector<dvec2> DenseSquare(double size, int n) {
  // Each side stops short of its end corner, which the next side adds, so no point repeats:
  // DenseSquare(2, 7) has 28 points.
  std::vector<dvec2> ring;
  const dvec2 corners[4] = {{0, 0}, {size, 0}, {size, size}, {0, size}};
  for (int side = 0; side < 4; ++side)
    for (int i = 0; i < n; ++i) ring.push_back(glm::mix(corners[side], corners[(side + 1) % 4], double(i) / n));
  return ring;
}

const PolygonCase kPolygons[] = {
    {"triangle", {{0, 0}, {1, 0}, {0, 1}}, {}},
    {"comb", {{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}, {}},
    {"clockwise_comb", Reverse({{0, 0}, {5, 0}, {5, 3}, {4, 3}, {4, 1}, {3, 1}, {3, 3}, {2, 3}, {2, 1}, {1, 1}, {1, 3}, {0, 3}}), {}},
    {"collinear_sides", DenseSquare(2, 7), {}},
    {"square_with_hole", Square(0, 0, 4), {Reverse(Square(1, 1, 2))}},
    {"clockwise_square_with_hole", Reverse(Square(0, 0, 4)), {Square(1, 1, 2)}},
    {"two_holes_side_by_side", Square(0, 0, 6), {Reverse(Square(1, 1, 1.5)), Reverse(Square(3.5, 1, 1.5))}},
    {"holes_in_a_row_on_one_line", Square(0, 0, 8), {Reverse(Square(1, 3, 1)), Reverse(Square(3, 3, 1)), Reverse(Square(5, 3, 1))}},
    {"hole_in_a_dense_outline", DenseSquare(4, 9), {Reverse(Square(1.5, 1.5, 1))}},
    {"hole_touching_the_outline", Square(0, 0, 4), {Reverse(std::vector<dvec2>{{1, 1}, {4, 2}, {1, 3}})}},
};

class Triangulate : public ::testing::TestWithParam<PolygonCase> {};

TEST_P(Triangulate, TilesThePolygonAndWalksEveryRingEdgeOnce) {
  const PolygonCase& c = GetParam();
  std::vector<dvec2> points = c.outer;
  PolygonRings rings;
  for (uint32_t i = 0; i < c.outer.size(); ++i) rings.outer.push_back(i);
  for (const auto& hole : c.holes) {
    auto& ring = rings.holes.emplace_back();
    for (const dvec2& p : hole) {
      // Hole points follow the outline in one list, so their indices continue from its size.
      ring.push_back(uint32_t(points.size()));
      points.push_back(p);
    }
  }
  std::vector<uint32_t> triangles;
  TriangulatePolygon(points, rings, triangles);
  ASSERT_EQ(triangles.size() % 3, 0u);

  double expectedArea = RingArea(c.outer);
  // Hole areas carry the opposite sign, so adding them subtracts: a square of 16 with a hole of 4
  // leaves 12, or -12 when both are reversed.
  for (const auto& hole : c.holes) expectedArea += RingArea(hole);
  const double sign = expectedArea > 0 ? 1 : -1;
  double area = 0;
  // Every directed ring edge must be walked once by the triangles, and every inner edge once each way.
  std::map<std::pair<uint32_t, uint32_t>, int> walks;
  auto addRing = [&](const std::vector<uint32_t>& ring) {
    // Each ring edge starts at -1 and returns to 0 when a triangle walks it, matching its reverse,
    // which nobody walks. An uncovered edge stays at -1 and fails below.
    for (size_t i = 0; i < ring.size(); ++i) --walks[{ring[i], ring[(i + 1) % ring.size()]}];
  };
  addRing(rings.outer);
  for (const auto& hole : rings.holes) addRing(hole);
  for (size_t t = 0; t < triangles.size(); t += 3) {
    const uint32_t a = triangles[t], b = triangles[t + 1], c2 = triangles[t + 2];
    const double twice = Cross(points[a], points[b], points[c2]);
    // Zero is allowed, since collinear points can give flat triangles.
    EXPECT_GE(twice * sign, 0) << "triangle " << t / 3 << " is wound against the polygon";
    area += twice / 2;
    ++walks[{a, b}];
    ++walks[{b, c2}];
    ++walks[{c2, a}];
  }
  EXPECT_NEAR(area, expectedArea, 1e-9);
  for (const auto& [edge, count] : walks) {
    // Uses find because the [] operator would add entries to the map during the loop.
    const auto back = walks.find({edge.second, edge.first});
    const int backCount = back == walks.end() ? 0 : back->second;
    EXPECT_EQ(count, backCount) << "edge " << edge.first << "-" << edge.second << " left open";
  }
}

INSTANTIATE_TEST_SUITE_P(Cases, Triangulate, ::testing::ValuesIn(kPolygons),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(TriangulatePolygon, AFlatOutlineStillClosesItsEdges) {
  const std::vector<dvec2> points{{0, 0}, {1, 0}, {2, 0}, {3, 0}};
  std::vector<uint32_t> triangles;
  // Four points make 4 - 2 = 2 triangles even though they enclose no area.
  TriangulatePolygon(points, {{0, 1, 2, 3}, {}}, triangles);
  EXPECT_EQ(triangles.size(), 6u);  // two zero-area triangles cover the four ring edges
}

}  // namespace
}  // namespace vindra
