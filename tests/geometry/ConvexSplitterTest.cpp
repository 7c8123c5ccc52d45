// Convex hulls from points and their split by planes: closed convex pieces with true volumes.
#include <gtest/gtest.h>

#include <functional>
#include <random>

#include "engine/core/Log.h"
#include "engine/geometry/ConvexSplitter.h"
#include "tests/geometry/TestMeshes.h"

namespace vindra {
namespace {

using namespace testmesh;

// Builds convex hulls from point sets, cuts them with planes and judges the results by geometric
// properties instead of vertex lists. The point makers feed ConvexHull::FromPoints, whose hull
// goes to SplitConvexHull, and ExpectSoundPieces then checks that the pieces are closed, convex
// and add up to the input volume. Flat or empty input must quietly give an empty hull, while
// non-finite points and planes without direction must log an error. Tests that count log lines use
// this fixture, so their counts start from zero.
class HullLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLog().SetEcho(false);
    GlobalLog().Clear();
  }
};

std::vector<vec3> CubePoints(const vec3& center = vec3(0)) {
  std::vector<vec3> points;
  // Bits 0, 1 and 2 of i pick the x, y and z side, so i = 5 gives (1, 0, 1) - 0.5 = (0.5, -0.5,
  // 0.5) from the center.
  for (int i = 0; i < 8; ++i) points.push_back(center + vec3(i & 1, (i >> 1) & 1, (i >> 2) & 1) - vec3(0.5f));
  points.push_back(center + vec3(0.1f, -0.2f, 0.3f));  // inside: not part of the hull
  return points;
}

std::vector<vec3> SpherePoints(int count, float radius) {
  std::vector<vec3> points;
  // The golden angle, about 2.4 radians: turning by it at each step keeps successive points from
  // lining up in columns.
  const float golden = Math::Pi * (3.0f - std::sqrt(5.0f));
  for (int i = 0; i < count; ++i) {
    // The half step keeps y off the poles: with 200 points it runs from 0.995 down to -0.995, so r
    // is never zero.
    const float y = 1.0f - 2.0f * (float(i) + 0.5f) / float(count), r = std::sqrt(1.0f - y * y);
    points.push_back(radius * vec3(r * std::cos(golden * float(i)), y, r * std::sin(golden * float(i))));
  }
  return points;
}


// Every point of the hull lies behind every face plane.
void ExpectConvex(const ConvexHull& hull) {
  for (const auto& face : hull.Faces()) {
    // One corner is enough to place the face's plane. The face's own corners measure about zero
    // against it, which is why the comparison needs a small tolerance.
    const vec3& on = hull.Points()[hull.Corners(face)[0]];
    for (const vec3& p : hull.Points()) EXPECT_LE(glm::dot(face.normal, p - on), 1e-5f);
  }
}

// An empty list fails too, because a total of zero is a relative error of 1. The input volume must
// not be zero, since the last check divides by it.
void ExpectSoundPieces(const std::vector<ConvexPiece>& pieces, double inputVolume) {
  double total = 0;
  for (const ConvexPiece& piece : pieces) {
    EXPECT_EQ(ClosedProblem(piece.mesh), "");
    // Compares the volume measured from the mesh with the one the piece reports. The tolerance
    // scales with the input, so a tiny piece is not held to its own size.
    EXPECT_NEAR(Volume(piece.mesh), piece.volume, 1e-5 * inputVolume);
    EXPECT_TRUE(piece.bounds.Contains(piece.centroid));
    ExpectConvex(piece.hull);
    total += piece.volume;
  }
  EXPECT_LT(std::fabs(total - inputVolume) / inputVolume, 1e-4);
}

TEST(ConvexHull, FromCubePointsHasSixOutwardFacesAndUnitVolume) {
  const vec3 center(1, 2, 3);
  const ConvexHull hull = ConvexHull::FromPoints(CubePoints(center));
  ASSERT_FALSE(hull.Empty());
  EXPECT_EQ(hull.Faces().size(), 6u);
  EXPECT_NEAR(hull.Volume(), 1.0, 1e-5);
  EXPECT_NEAR(glm::length(hull.Centroid() - center), 0, 1e-5f);
  ExpectConvex(hull);
  const MeshData mesh = hull.ToMesh();
  EXPECT_EQ(mesh.vertices.size(), 24u);  // four per face: flat shading
  EXPECT_EQ(mesh.TriangleCount(), 12u);
  // Submesh 1 holds cut faces, and a hull that was never split has none.
  EXPECT_EQ(mesh.GetSubMesh(1).indexCount, 0u);
  EXPECT_EQ(ClosedProblem(mesh), "");
  for (const vec2& t : mesh.uv) EXPECT_TRUE(t.x >= 0 && t.x <= 1 && t.y >= 0 && t.y <= 1);
  const MeshData solid = hull.ToCollisionMesh();
  EXPECT_EQ(solid.vertices.size(), 8u) << "each corner once, the inside point left out";
  EXPECT_EQ(solid.TriangleCount(), 12u);
  EXPECT_EQ(ClosedProblem(solid), "");
}

struct DegenerateCase {
  const char* name;
  std::vector<vec3> points;
};

// None of these sets encloses a volume: too few points, or all of them in one plane, on one line
// or at one spot. The last rises by only 1e-8 over a unit square and must still count as flat.
const DegenerateCase kDegenerate[] = {
    {"no_points", {}},
    {"three_points", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}}},
    {"coplanar", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0.5f, 0.3f, 0}}},
    {"collinear", {{0, 0, 0}, {1, 1, 1}, {2, 2, 2}, {3, 3, 3}, {-1, -1, -1}}},
    {"one_point_repeated", std::vector<vec3>(8, vec3(1, 2, 3))},
    {"flat_within_a_millionth", {{0, 0, 0}, {1, 0, 0}, {0, 1, 0}, {1, 1, 0}, {0.5f, 0.5f, 1e-8f}}},
};

// The log fixture already derives from Test, so the parameter comes in through WithParamInterface;
// TestWithParam would add a second Test base.
class HullFromDegeneratePoints : public HullLogTest, public ::testing::WithParamInterface<DegenerateCase> {};

TEST_P(HullFromDegeneratePoints, IsEmptyAndGivesNoPieces) {
  const ConvexHull hull = ConvexHull::FromPoints(GetParam().points);
  EXPECT_TRUE(hull.Empty());
  const Plane plane = Plane::FromNormalAndPoint({1, 0, 0}, {0, 0, 0});
  EXPECT_TRUE(SplitConvexHull(hull, std::span(&plane, 1)).empty());
  // Degenerate input is an ordinary outcome, not an error, so neither the hull nor the split may
  // log anything.
  EXPECT_EQ(GlobalLog().Size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, HullFromDegeneratePoints, ::testing::ValuesIn(kDegenerate),
                         [](const auto& info) { return std::string(info.param.name); });

TEST_F(HullLogTest, APointThatIsNotFiniteGivesAnEmptyHullAndAnErrorLine) {
  std::vector<vec3> points = CubePoints();
  // Spoils one cube corner. The remaining points would still span a volume, so the empty hull
  // shows that the whole set is rejected, not just the bad point.
  points[3].y = INFINITY;
  EXPECT_TRUE(ConvexHull::FromPoints(points).Empty());
  EXPECT_EQ(GlobalLog().Count("ConvexHull: "), 1u);
}

struct SplitCase {
  const char* name;
  std::vector<Plane> planes;
  std::vector<double> volumes;  // expected, in order
};

// GoogleTest finds this by argument lookup and prints the name on failure instead of the raw bytes
// of the struct.
void PrintTo(const SplitCase& c, std::ostream* os) { *os << c.name; }

const double kEighth = 0.125;
// Volumes list the positive side of a plane first. The plane through three corners is x + y + z =
// 0.5, which leaves only the corner (0.5, 0.5, 0.5) in front: a tetrahedron with unit legs and
// volume 1/6. A plane 1e-7 inside a face cuts nothing, while one 1e-3 inside yields a real slab.
// Repeating a plane adds no piece.
const SplitCase kCubeSplits[] = {
    {"through_the_middle", {Plane::FromNormalAndPoint({1, 0, 0}, {0, 0, 0})}, {0.5, 0.5}},
    {"through_three_corners", {Plane::FromNormalAndPoint({1, 1, 1}, {0.5f, 0.5f, -0.5f})}, {1.0 / 6, 5.0 / 6}},
    {"along_two_edges", {Plane::FromNormalAndPoint({1, -1, 0}, {0, 0, 0})}, {0.5, 0.5}},
    {"tilted", {Plane::FromNormalAndPoint({0.3f, 1, -0.7f}, {0.1f, 0.05f, 0})}, {}},
    {"coplanar_with_a_face", {Plane::FromNormalAndPoint({1, 0, 0}, {0.5f, 0, 0})}, {1}},
    {"missing", {Plane::FromNormalAndPoint({0, 1, 0}, {0, 3, 0})}, {1}},
    {"within_tolerance_of_a_face", {Plane::FromNormalAndPoint({1, 0, 0}, {0.5f - 1e-7f, 0, 0})}, {1}},
    {"thin_slab_kept", {Plane::FromNormalAndPoint({1, 0, 0}, {0.5f - 1e-3f, 0, 0})}, {1e-3, 1 - 1e-3}},
    {"three_axes", {Plane::FromNormalAndPoint({1, 0, 0}, {}), Plane::FromNormalAndPoint({0, 1, 0}, {}), Plane::FromNormalAndPoint({0, 0, 1}, {})},
     {kEighth, kEighth, kEighth, kEighth, kEighth, kEighth, kEighth, kEighth}},
    {"same_plane_twice", {Plane::FromNormalAndPoint({0, 0, 1}, {}), Plane::FromNormalAndPoint({0, 0, 1}, {})}, {0.5, 0.5}},
};

class SplitCube : public ::testing::TestWithParam<SplitCase> {};

TEST_P(SplitCube, GivesClosedConvexPiecesThatAddUpToTheCube) {
  const SplitCase& c = GetParam();
  const ConvexHull cube = ConvexHull::FromPoints(CubePoints());
  const auto pieces = SplitConvexHull(cube, c.planes);
  ExpectSoundPieces(pieces, 1.0);
  if (c.volumes.empty()) return;
  ASSERT_EQ(pieces.size(), c.volumes.size());
  for (size_t i = 0; i < pieces.size(); ++i) EXPECT_NEAR(pieces[i].volume, c.volumes[i], 1e-5) << "piece " << i;
}

INSTANTIATE_TEST_SUITE_P(Cases, SplitCube, ::testing::ValuesIn(kCubeSplits),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SplitConvexHull, PositiveSideComesFirstAndCentroidsAreVolumeWeighted) {
  const ConvexHull cube = ConvexHull::FromPoints(CubePoints());
  const Plane planes[] = {Plane::FromNormalAndPoint({1, 0, 0}, {0.25f, 0, 0})};
  const auto pieces = SplitConvexHull(cube, planes);
  ASSERT_EQ(pieces.size(), 2u);
  // The plane x = 0.25 leaves a slab from 0.25 to 0.5, with volume 0.25 and center 0.375. The rest
  // runs from -0.5 to 0.25, so its center is -0.125.
  EXPECT_NEAR(pieces[0].volume, 0.25, 1e-6);
  EXPECT_NEAR(glm::length(pieces[0].centroid - vec3(0.375f, 0, 0)), 0, 1e-5f);
  EXPECT_NEAR(glm::length(pieces[1].centroid - vec3(-0.125f, 0, 0)), 0, 1e-5f);
  // The cut face sits in the second submesh, facing out of each piece.
  for (int i = 0; i < 2; ++i) {
    const MeshData& mesh = pieces[i].mesh;
    const SubMesh cut = mesh.GetSubMesh(1);
    ASSERT_EQ(cut.indexCount, 6u);
    // The first piece lies on the side the normal points to, so its cut face looks the opposite
    // way.
    EXPECT_EQ(mesh.normals[mesh.indices[cut.indexStart]], i == 0 ? -planes[0].normal : planes[0].normal);
  }
}

TEST(SplitConvexHull, RandomPlanesThroughASphereHullKeepTheVolume) {
  const ConvexHull sphere = ConvexHull::FromPoints(SpherePoints(200, 1));
  ASSERT_FALSE(sphere.Empty());
  std::mt19937 random(7);
  std::uniform_real_distribution<float> unit(-1, 1);
  std::vector<Plane> planes;
  // Each plane passes through a point at most about 0.52 from the center, well inside the unit
  // sphere, so none can miss the hull.
  for (int i = 0; i < 6; ++i)
    planes.push_back(Plane::FromNormalAndPoint({unit(random), unit(random), unit(random)}, 0.3f * vec3(unit(random), unit(random), unit(random))));
  const auto pieces = SplitConvexHull(sphere, planes);
  // A plane that crosses the hull splits at least one piece, so six of them give at least seven.
  EXPECT_GT(pieces.size(), 6u);
  ExpectSoundPieces(pieces, sphere.Volume());
}

TEST(SplitConvexHull, OuterFacesKeepTheirTextureMappingAcrossCuts) {
  // Planar uv is affine in the position, so clipped corners must still carry their position's uv.
  const ConvexHull cube = ConvexHull::FromPoints(CubePoints(), PlanarUvMapper(1));
  const Plane planes[] = {Plane::FromNormalAndPoint({0.3f, 1, -0.7f}, {0.1f, 0.05f, 0}), Plane::FromNormalAndPoint({1, 0.2f, 0}, {})};
  for (const ConvexPiece& piece : SplitConvexHull(cube, planes))
    for (const auto& face : piece.hull.Faces()) {
      if (face.cut) continue;  // mapped by the default cut mapper instead
      // The same axes with a scale of 1 make the expected uv simply the projected position.
      const PlaneAxes axes = PlaneAxes::FromNormal(face.normal);
      const auto corners = piece.hull.Corners(face);
      const auto uv = piece.hull.CornerUv(face);
      for (size_t i = 0; i < corners.size(); ++i)
        EXPECT_NEAR(glm::length(uv[i] - axes.Project(piece.hull.Points()[corners[i]])), 0, 1e-5f);
    }
}

TEST(SplitConvexHull, CutFacesUseTheGivenMapperAndCanBeLeftOutOfTheMesh) {
  const ConvexHull cube = ConvexHull::FromPoints(CubePoints());
  const Plane plane = Plane::FromNormalAndPoint({0, 1, 0}, {0, 0.1f, 0});
  ConvexSplitSettings settings;
  int calls = 0;
  settings.cutUv = [&](std::span<const vec3> points, const vec3&, std::span<vec2> uv) {
    ++calls;
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(plane.SignedDistance(points[i]), 0, 1e-6f);
      uv[i] = vec2(9);
    }
  };
  const auto filled = SplitConvexHull(cube, std::span(&plane, 1), settings);
  // One call for the cut face of each of the two pieces.
  EXPECT_EQ(calls, 2);
  ASSERT_EQ(filled.size(), 2u);
  const SubMesh cut = filled[0].mesh.GetSubMesh(1);
  for (uint32_t i = cut.indexStart; i < cut.indexStart + cut.indexCount; ++i)
    EXPECT_EQ(filled[0].mesh.uv[filled[0].mesh.indices[i]], vec2(9));

  settings.fillCut = false;
  const auto open = SplitConvexHull(cube, std::span(&plane, 1), settings);
  ASSERT_EQ(open.size(), 2u);
  EXPECT_EQ(open[0].mesh.GetSubMesh(1).indexCount, 0u);
  EXPECT_NEAR(open[0].volume, 0.4, 1e-6);  // the hull still counts its cut face
}

TEST(SplitConvexHull, PiecesBelowTheVolumeFloorsAreDropped) {
  const ConvexHull cube = ConvexHull::FromPoints(CubePoints());
  const Plane sliver = Plane::FromNormalAndPoint({1, 0, 0}, {0.5f - 1e-3f, 0, 0});
  ConvexSplitSettings settings;
  // The slab holds 1e-3 of the cube, below this floor of 1e-2. It is dropped and not merged, so
  // the other piece keeps 0.999.
  settings.minRelativeVolume = 1e-2f;
  auto pieces = SplitConvexHull(cube, std::span(&sliver, 1), settings);
  ASSERT_EQ(pieces.size(), 1u);
  EXPECT_NEAR(pieces[0].volume, 1 - 1e-3, 1e-6);

  // Back to the defaults, so that only the absolute floor is under test.
  settings = {};
  settings.minVolume = 2.0f;  // more than the whole cube
  EXPECT_TRUE(SplitConvexHull(cube, std::span(&sliver, 1), settings).empty());
}

TEST_F(HullLogTest, APlaneWithoutDirectionIsSkippedWithAnErrorLine) {
  const ConvexHull cube = ConvexHull::FromPoints(CubePoints());
  // The zero normal is written directly into the first plane. The second must still cut, hence two
  // pieces.
  const Plane planes[] = {{vec3(0), 0}, Plane::FromNormalAndPoint({0, 0, 1}, {})};
  EXPECT_EQ(SplitConvexHull(cube, planes).size(), 2u);
  EXPECT_EQ(GlobalLog().Count("SplitConvexHull: "), 1u);
}

}  // namespace
}  // namespace vindra
