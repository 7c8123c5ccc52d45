// Every closed procedural mesh: sound structure, watertight, fronts outside, analytic volume.
#include <gtest/gtest.h>

#include <functional>

#include "MeshChecks.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/Polygon2D.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Tube.h"

namespace vindra {
namespace {

using namespace test;

// Builds each shape in a table and puts it through the same three tests: structure and
// watertightness, direction of fronts and normals, and enclosed volume. The helpers above the
// table work out the expected volumes from formulas, independently of the mesh builders, and
// supply outlines and paths that are hard to mesh. A new shape needs only a row in Cases() with
// its volume, a relative tolerance and whether it is convex.
constexpr float kPi = Math::Pi;

float RoundedBoxVolume(vec3 size, float r) {
  // `in` is the box left after taking r off both ends of each axis. The sum adds to it a slab of
  // thickness r on each of the six faces, the twelve quarter cylinders along the edges and the
  // eight corner pieces, which make one sphere. For {1, 0.6, 0.8} and r = 0.2, `in` is {0.6, 0.2,
  // 0.4} and the sum 0.048 + 0.176 + 0.151 + 0.034 = 0.408. Needs r of at most half the shortest
  // side.
  const vec3 in = size - 2 * r;
  return in.x * in.y * in.z + 2 * r * (in.x * in.y + in.y * in.z + in.x * in.z) + kPi * r * r * (in.x + in.y + in.z) +
         4.0f / 3.0f * kPi * r * r * r;
}

// A prism whose cap edges are rounded by `bevel`: each side loses the corners of its section,
// b² (1 - π/4) twice, along the perimeter (exact for straight sides, close for gentle curves).
float BevelledPrismVolume(const std::vector<vec2>& outline, float depth, float bevel) {
  float perimeter = 0;
  for (size_t i = 0; i < outline.size(); ++i) perimeter += glm::distance(outline[i], outline[(i + 1) % outline.size()]);
  // The outline must run counter-clockwise, or the area turns negative. A square of side 2 with
  // depth 0.5 and bevel 0.1 gives 2 - 8 * 2 * 0.01 * 0.215 = 1.966.
  return SignedArea(outline) * depth - perimeter * 2 * bevel * bevel * (1 - kPi / 4);
}

// Pappus: the profile rectangle's moment about the axis, less the two rounded-off rim corners'.
float RoundedCylinderVolume(float r, float h, float e) {
  const float c = r - e;
  // Moment of the e by e square at the rim, less that of the quarter disc which stays; `c` is the
  // distance of the disc's centre from the axis. With r = e = 0.3 and h = 0.6, c is 0, the corner
  // 0.0135 - 0.009 = 0.0045 and the result 0.036π, the same as a sphere of radius 0.3.
  const float corner = e * (2 * r * e - e * e) / 2 - kPi * e * e * c / 4 - e * e * e / 3;
  return 2 * kPi * (r * r * h / 2 - 2 * corner);
}

// Many reflex corners in a row, for the caps' triangulation.
std::vector<vec2> Comb(int teeth) {
  // Goes counter-clockwise: along the base, then back from right to left with a tip at height 2
  // and a notch at 0.5 for each tooth. Comb(6) has 15 points and an area of 12 - 6 * 0.75 = 7.5.
  std::vector<vec2> p{{0, 0}, {static_cast<float>(teeth), 0}};
  for (int i = teeth; i > 0; --i) {
    p.push_back({static_cast<float>(i), 2});
    p.push_back({i - 0.5f, 0.5f});
  }
  p.push_back({0, 2});
  return p;
}

// A quarter circle of radius `bend` in the xz plane, rising a little: a hose's curve.
std::vector<vec3> Bend(float bend, int points) {
  std::vector<vec3> path;
  for (int i = 0; i < points; ++i) {
    // Dividing by points - 1 puts the last point exactly at a quarter turn; `points` must be at
    // least 2.
    const float a = kPi / 2 * static_cast<float>(i) / (points - 1);
    path.push_back({bend * std::cos(a), 0.1f * static_cast<float>(i) / (points - 1), bend * std::sin(a)});
  }
  return path;
}

// Sums the straight pieces, not the ideal arc, so the expected volume follows the same points the
// tube is built along.
float PathLength(const std::vector<vec3>& path) {
  float length = 0;
  for (size_t i = 1; i < path.size(); ++i) length += glm::distance(path[i - 1], path[i]);
  return length;
}

struct ClosedCase {
  const char* name;
  std::function<MeshData()> build;
  float volume;     // analytic
  // Multiplied by `volume` to get the allowed difference, so `volume` has to be positive.
  float tolerance;  // relative, for the tessellation
  bool convex;
  vec2 uvMax{1, 1};
};

// Lets GoogleTest print a failing case by its name.
std::ostream& operator<<(std::ostream& os, const ClosedCase& c) { return os << c.name; }

const std::vector<ClosedCase>& Cases() {
  // Some rows sit on a limit where two shapes meet: a capsule whose height is twice its radius, or
  // a box rounded by half its side, must have the volume of a sphere. A capsule's height includes
  // its caps, so 2.0 with radius 0.5 leaves a middle of 1.0. The clockwise square is built from a
  // reversed outline but is expected to match the counter-clockwise one, so the builder has to
  // accept both directions.
  static const std::vector<ClosedCase> cases = {
      {"Box", [] { return MakeBox({}); }, 1.0f, 1e-5f, true},
      {"BoxSubdivided", [] { return MakeBox({{2, 1, 0.5f}, {2, 3, 4}}); }, 1.0f, 1e-5f, true},
      {"RoundedBox", [] { return MakeRoundedBox({{1, 0.6f, 0.8f}, 0.2f, 8, 2}); },
       RoundedBoxVolume({1, 0.6f, 0.8f}, 0.2f), 0.01f, true},
      {"RoundedBoxFullyRound", [] { return MakeRoundedBox({{1, 1, 1}, 0.5f, 16}); }, 4.0f / 3 * kPi * 0.125f, 0.01f,
       true},
      {"RoundedBoxOddSegments", [] { return MakeRoundedBox({{1, 1, 1}, 0.1f, 3}); }, RoundedBoxVolume({1, 1, 1}, 0.1f),
       0.01f, true},
      {"Sphere", [] { return MakeSphere({0.5f, 64, 32}); }, 4.0f / 3 * kPi * 0.125f, 0.01f, true},
      {"Icosphere", [] { return MakeIcosphere({0.5f, 3}); }, 4.0f / 3 * kPi * 0.125f, 0.02f, true, {1.1f, 1}},
      {"Cylinder", [] { return MakeCylinder({0.5f, 2.0f, 64, 3}); }, kPi * 0.25f * 2, 0.01f, true},
      {"Cone", [] { return MakeCone({0.5f, 1.5f, 64, 2}); }, kPi * 0.25f * 1.5f / 3, 0.01f, true},
      {"Capsule", [] { return MakeCapsule({0.5f, 2.0f, 48, 12}); }, kPi * 0.25f + 4.0f / 3 * kPi * 0.125f, 0.01f,
       true},
      {"CapsuleWithoutMiddle", [] { return MakeCapsule({0.5f, 1.0f, 48, 12}); }, 4.0f / 3 * kPi * 0.125f, 0.01f, true},
      {"RoundedCylinder", [] { return MakeRoundedCylinder({0.5f, 0.6f, 0.15f, 64, 8}); },
       RoundedCylinderVolume(0.5f, 0.6f, 0.15f), 0.01f, true},
      {"RoundedCylinderPill", [] { return MakeRoundedCylinder({0.3f, 0.6f, 0.3f, 64, 16}); },
       4.0f / 3 * kPi * 0.027f, 0.01f, true},
      {"Torus", [] { return MakeTorus({1.0f, 0.25f, 64, 32}); }, 2 * kPi * kPi * 1.0f * 0.0625f, 0.01f, false},
      {"StraightTube", [] { return MakeTube({{{0, 0, 0}, {0, 0.5f, 0.2f}, {0, 1, 0.4f}}, 0.25f, 48}); },
       kPi * 0.0625f * glm::length(vec2(1, 0.4f)), 0.01f, true},
      {"BentTube", [] { return MakeTube({Bend(2, 40), 0.2f, 48}); }, kPi * 0.04f * PathLength(Bend(2, 40)), 0.01f,
       false},
      {"ExtrudedStar", [] { return MakeExtrusion({StarOutline(5, 1.0f, 0.45f), 0.3f}); },
       SignedArea(StarOutline(5, 1.0f, 0.45f)) * 0.3f, 1e-4f, false},
      {"ExtrudedGear", [] { return MakeExtrusion({GearOutline(14, 1.0f, 0.8f), 0.2f}); },
       SignedArea(GearOutline(14, 1.0f, 0.8f)) * 0.2f, 1e-4f, false},
      {"ExtrudedComb", [] { return MakeExtrusion({Comb(6), 0.5f}); }, SignedArea(Comb(6)) * 0.5f, 1e-4f, false},
      {"ExtrudedHeartBevelled", [] { return MakeExtrusion({HeartOutline(2.0f, 96), 0.4f, 0.08f, 4}); },
       BevelledPrismVolume(HeartOutline(2.0f, 96), 0.4f, 0.08f), 0.01f, false},
      {"ExtrudedClockwiseSquare",
       [] { return MakeExtrusion({{{-1, -1}, {-1, 1}, {1, 1}, {1, -1}}, 0.5f, 0.1f, 4}); },
       BevelledPrismVolume({{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}, 0.5f, 0.1f), 0.01f, true},
  };
  return cases;
}

class ClosedMeshTest : public testing::TestWithParam<ClosedCase> {};

TEST_P(ClosedMeshTest, IsSoundAndWatertight) {
  const MeshData mesh = GetParam().build();
  // An empty mesh has no degenerate triangles to count, so it is ruled out first.
  ASSERT_FALSE(mesh.Empty());
  EXPECT_EQ(StructureProblems(mesh), "");
  EXPECT_EQ(WatertightProblems(mesh), "");
  EXPECT_EQ(DegenerateTriangles(mesh), 0u);
  EXPECT_TRUE(UvWithin(mesh, {0, 0}, GetParam().uvMax));
}

TEST_P(ClosedMeshTest, FrontsAndNormalsFaceOutwards) {
  const MeshData mesh = GetParam().build();
  EXPECT_EQ(NormalsAgainstWinding(mesh), 0u);
  // Seen from a point inside a convex shape, each outward normal points away. On the torus the
  // centroid lies in the hole, and correct normals on the inner side point towards it, so such
  // shapes rely on the winding check alone.
  if (GetParam().convex) {
    EXPECT_EQ(InwardNormals(mesh, VertexCentroid(mesh)), 0u);
  }
}

TEST_P(ClosedMeshTest, VolumeMatchesTheAnalyticShape) {
  const ClosedCase& c = GetParam();
  // The volume is signed, so a mesh turned inside out fails here even if its size is right.
  EXPECT_NEAR(SignedVolume(c.build()), c.volume, c.volume * c.tolerance);
}

// The names become part of the test names, as in Shapes/ClosedMeshTest.IsSoundAndWatertight/Torus,
// so they must be unique and free of spaces and punctuation.
INSTANTIATE_TEST_SUITE_P(Shapes, ClosedMeshTest, testing::ValuesIn(Cases()),
                         [](const testing::TestParamInfo<ClosedCase>& info) { return info.param.name; });

}  // namespace
}  // namespace vindra
