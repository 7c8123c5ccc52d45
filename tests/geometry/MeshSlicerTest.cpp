// Plane slicing: closed parts with caps, interpolated attributes, misses, open surfaces and bad data.
#include <gtest/gtest.h>

#include <functional>

#include "engine/core/Log.h"
#include "engine/geometry/MeshSlicer.h"
#include "tests/geometry/TestMeshes.h"

namespace vindra {
namespace {

using namespace testmesh;


// Slices meshes with a plane through SliceMesh, which returns an optional holding an upper and a
// lower part. Closed solids from a table are checked for closure, conserved volume and caps that
// face outward. Further tests cover interpolated attributes, cap uv mappers, submesh order, open
// surfaces and repeatability. No result can mean two things, which the log tells apart: a plane
// that misses leaves it empty, while bad data adds one error line. This fixture clears the log
// first, so that those counts hold.
class SliceLogTest : public ::testing::Test {
 protected:
  void SetUp() override {
    GlobalLog().SetEcho(false);
    GlobalLog().Clear();
  }
};

struct ClosedCase {
  const char* name;
  // A maker function instead of a mesh, so that filling the table at start-up builds no geometry.
  std::function<MeshData()> mesh;
  Plane plane;
  double upperShare;  // expected upper volume over the whole; < 0 when not worked out
  double capArea;     // expected area of each cap; < 0 when not worked out
};

void PrintTo(const ClosedCase& c, std::ostream* os) { *os << c.name; }

// The plane holds the torus axis and so cuts the tube twice, giving two discs of radius 0.3. Areas
// are those of polygons with the mesh's segment counts, because true circles would be slightly too
// large.
const double kTorusAxisCap = 2 * PolygonDiscArea(0.3, 24);
// Cut flat, the torus leaves a ring between the radii 1 + 0.3 and 1 - 0.3.
const double kTorusFlatCap = PolygonDiscArea(1.3, 48) - PolygonDiscArea(0.7, 48);
const double kTubeCap = PolygonDiscArea(1.0, 32) - PolygonDiscArea(0.6, 32);

// Shares and areas follow from the shapes. The plane through three box corners cuts off a
// tetrahedron of volume 1/6, and its cap is an equilateral triangle with side sqrt(2) and area
// sqrt(3) / 2. The tube is 2 high, and the part above 0.7 is 1.3 of that. The L prism has volume
// 3, so cutting halfway up its unit-high arm leaves 0.5 / 3 above.
const ClosedCase kClosedCases[] = {
    {"box_middle", [] { return Box(); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0}), 0.5, 1.0},
    {"box_tilted", [] { return Box(); }, Plane::FromNormalAndPoint({1, 2, 3}, {0.1f, 0, 0}), -1, -1},
    {"box_through_three_corners", [] { return Box(); }, Plane::FromNormalAndPoint({1, 1, 1}, {0.5f, 0.5f, -0.5f}), 1.0 / 6, std::sqrt(3.0) / 2},
    {"box_along_two_edges", [] { return Box(); }, Plane::FromNormalAndPoint({1, -1, 0}, {0, 0, 0}), 0.5, std::sqrt(2.0)},
    {"slivers_through_midpoints", [] { return SliverBox(); }, Plane::FromNormalAndPoint({1, 0, 0}, {0, 0, 0}), 0.5, 1.0},
    {"slivers_through_needles", [] { return SliverBox(); }, Plane::FromNormalAndPoint({1, 0, 0}, {-0.499f, 0, 0}), 0.999, 1.0},
    {"l_prism_coplanar_step", [] { return LPrism(); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 1, 0}), 1.0 / 3, 1.0},
    {"l_prism_upper_arm", [] { return LPrism(); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 1.5f, 0}), 0.5 / 3, 1.0},
    {"sphere_through_equator_ring", [] { return UvSphere(1, 32, 16); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0}), 0.5,
     PolygonDiscArea(1, 32)},
    {"sphere_tilted", [] { return UvSphere(1, 32, 16); }, Plane::FromNormalAndPoint({0.3f, 1, 0.2f}, {0.1f, 0.2f, 0}), -1, -1},
    {"torus_through_axis_two_loops", [] { return Torus(1, 0.3f, 48, 24); }, Plane::FromNormalAndPoint({1, 0, 0}, {0, 0, 0}), 0.5,
     kTorusAxisCap},
    {"torus_flat_annulus", [] { return Torus(1, 0.3f, 48, 24); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0}), 0.5, kTorusFlatCap},
    {"tube_across_annulus", [] { return Tube(1, 0.6f, 2, 32); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 0.7f, 0}), 1.3 / 2, kTubeCap},
    {"tube_lengthwise_two_strips", [] { return Tube(1, 0.6f, 2, 32); }, Plane::FromNormalAndPoint({1, 0, 0}, {0.1f, 0, 0}), -1, -1},
};

class SliceClosedMesh : public ::testing::TestWithParam<ClosedCase> {};

// Checks one cap against the direction it must face. A negative expected area skips the area check
// only; winding and normals are still tested.
void ExpectCap(const MeshData& part, size_t capSubmesh, const vec3& outward, double expectedArea) {
  const SubMesh cap = part.GetSubMesh(capSubmesh);
  // Without this an empty cap would pass, as the loop below would have nothing to check. A failure
  // here leaves this helper, not the calling test.
  ASSERT_GT(cap.indexCount, 0u);
  for (uint32_t i = cap.indexStart; i < cap.indexStart + cap.indexCount; i += 3) {
    const vec3 &a = part.vertices[part.indices[i]], &b = part.vertices[part.indices[i + 1]],
               &c = part.vertices[part.indices[i + 2]];
    // The cross product points to the side from which the triangle winds counter-clockwise.
    // Triangles of zero area are allowed, and the small negative bound absorbs their rounding.
    EXPECT_GE(glm::dot(glm::cross(b - a, c - a), outward), -1e-9f) << "cap triangle faces into the part";
    for (int k = 0; k < 3; ++k) {
      EXPECT_EQ(part.normals[part.indices[i + k]], outward);
    }
  }
  if (expectedArea >= 0) {
    EXPECT_NEAR(SubMeshArea(part, capSubmesh), expectedArea, 1e-4 * expectedArea);
  }
}

TEST_P(SliceClosedMesh, GivesClosedPartsOnEachSideWithTheVolumeKept) {
  const ClosedCase& c = GetParam();
  MeshData mesh = c.mesh();
  // Some makers leave the normals out; they are filled in before slicing so that the parts carry
  // them as well.
  if (mesh.normals.empty()) mesh.RecalculateNormals();
  const double volume = Volume(mesh);
  // The volume is signed by the winding, so a mesh turned inside out would fail here and not
  // confuse the checks on the parts.
  ASSERT_GT(volume, 0) << "test mesh is wound inside out";
  ASSERT_EQ(ClosedProblem(mesh, Closure::Watertight), "") << "test mesh is not closed";
  // Zero-area triangles stack edges up; without them the parts must be two-manifold like the input.
  const Closure closure = ClosedProblem(mesh, Closure::Manifold).empty() ? Closure::Manifold : Closure::Watertight;

  const auto result = SliceMesh(mesh, c.plane);
  ASSERT_TRUE(result.has_value());
  const MeshData &upper = result->upper, &lower = result->lower;
  EXPECT_EQ(ClosedProblem(upper, closure), "");
  EXPECT_EQ(ClosedProblem(lower, closure), "");
  const double upperVolume = Volume(upper), lowerVolume = Volume(lower);
  // The sum below would also hold if one part took the whole mesh and the other stayed empty, so
  // each volume is checked by itself first.
  EXPECT_GT(upperVolume, 0);
  EXPECT_GT(lowerVolume, 0);
  EXPECT_LT(std::fabs(upperVolume + lowerVolume - volume) / volume, 1e-4);
  if (c.upperShare >= 0) {
    EXPECT_NEAR(upperVolume / volume, c.upperShare, 1e-4);
  }

  // Cut vertices are computed in float and may land slightly to either side of the plane.
  const float slack = 1e-4f;
  for (const vec3& v : upper.vertices) {
    EXPECT_GE(c.plane.SignedDistance(v), -slack);
  }
  for (const vec3& v : lower.vertices) {
    EXPECT_LE(c.plane.SignedDistance(v), slack);
  }
  // The source counts as one submesh and the cap is appended after it, so the cap has index 1.
  ASSERT_EQ(upper.SubMeshCount(), 2u);
  ASSERT_EQ(lower.SubMeshCount(), 2u);
  // The upper part lies where the normal points, so its cap must face against the normal; the
  // lower cap faces along it.
  ExpectCap(upper, 1, -c.plane.normal, c.capArea);
  ExpectCap(lower, 1, c.plane.normal, c.capArea);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliceClosedMesh, ::testing::ValuesIn(kClosedCases),
                         [](const auto& info) { return std::string(info.param.name); });

TEST(SliceMesh, CutVerticesInterpolateEveryAttribute) {
  // The box's uv and colour are affine in the position, so each vertex must carry its position's value.
  const Plane plane = Plane::FromNormalAndPoint({1, 2, 3}, {0.1f, 0.05f, 0});
  const auto result = SliceMesh(Box(), plane);
  ASSERT_TRUE(result.has_value());
  for (const MeshData* part : {&result->upper, &result->lower}) {
    // Only the sides are compared. The cap has its own uv mapping and its own normal.
    const SubMesh sides = part->GetSubMesh(0);
    for (uint32_t i = sides.indexStart; i < sides.indexStart + sides.indexCount; ++i) {
      const uint32_t v = part->indices[i];
      const vec3 p = part->vertices[v];
      EXPECT_NEAR(glm::length(part->uv[v] - UvAt(p)), 0, 1e-5f);
      EXPECT_NEAR(glm::length(part->colors[v] - ColorAt(p)), 0, 1e-5f);
      const vec3 n = part->normals[v];
      // Box faces are axis-aligned, so one component must be 1 in size. A normal blended over two
      // faces would be near (0.71, 0.71, 0) and fail.
      EXPECT_NEAR(std::max({std::fabs(n.x), std::fabs(n.y), std::fabs(n.z)}), 1.0f, 1e-6f) << "face normal lost";
    }
  }
}

TEST(SliceMesh, DefaultCapUvFitsEachCapPolygonToTheUnitSquare) {
  const auto result = SliceMesh(Tube(1, 0.6f, 2, 32), Plane::FromNormalAndPoint({1, 0, 0}, {0.1f, 0, 0}));
  ASSERT_TRUE(result.has_value());
  const MeshData& part = result->upper;
  const SubMesh cap = part.GetSubMesh(1);
  // The bounds start inverted, so the first vertex sets both of them.
  vec2 lo(1e9f), hi(-1e9f);
  for (uint32_t i = cap.indexStart; i < cap.indexStart + cap.indexCount; ++i) {
    lo = glm::min(lo, part.uv[part.indices[i]]);
    hi = glm::max(hi, part.uv[part.indices[i]]);
  }
  EXPECT_NEAR(lo.x, 0, 1e-6f);
  EXPECT_NEAR(lo.y, 0, 1e-6f);
  EXPECT_NEAR(hi.x, 1, 1e-6f);
  EXPECT_NEAR(hi.y, 1, 1e-6f);
}

TEST(SliceMesh, CustomCapMapperSeesPointsOnThePlaneAndTheOutwardNormal) {
  const Plane plane = Plane::FromNormalAndPoint({0, 1, 0}, {0, 0.2f, 0});
  std::vector<vec3> normals;
  SliceSettings settings;
  settings.capUv = [&](std::span<const vec3> points, const vec3& normal, std::span<vec2> uv) {
    normals.push_back(normal);
    for (size_t i = 0; i < points.size(); ++i) {
      EXPECT_NEAR(plane.SignedDistance(points[i]), 0, 1e-5f);
      // The constant 7 marks uv written by this mapper, so it can be recognised in the sliced mesh
      // below.
      uv[i] = vec2(7, float(i));
    }
  };
  const auto result = SliceMesh(UvSphere(1, 16, 8), plane, settings);
  ASSERT_TRUE(result.has_value());
  ASSERT_EQ(normals.size(), 2u);
  // The upper cap is mapped first and gets the reversed normal, then the lower one.
  EXPECT_EQ(normals[0], -plane.normal);
  EXPECT_EQ(normals[1], plane.normal);
  const SubMesh cap = result->lower.GetSubMesh(1);
  for (uint32_t i = cap.indexStart; i < cap.indexStart + cap.indexCount; ++i) {
    EXPECT_EQ(result->lower.uv[result->lower.indices[i]].x, 7.0f);
  }
}

TEST(SliceMesh, PlanarCapUvKeepsDistancesAtTheGivenScale) {
  SliceSettings settings;
  settings.capUv = PlanarUvMapper(0.5f);
  const auto result = SliceMesh(Box(), Plane::FromNormalAndPoint({1, 1, 0}, {0, 0, 0}), settings);
  ASSERT_TRUE(result.has_value());
  const MeshData& part = result->upper;
  const SubMesh cap = part.GetSubMesh(1);
  // Any two points of the cap keep their distance up to scale, so neighbouring indices may be
  // compared even where they belong to different triangles. With a scale of 0.5, a length of 1
  // spans 2 in uv.
  for (uint32_t i = cap.indexStart; i + 1 < cap.indexStart + cap.indexCount; ++i) {
    const uint32_t a = part.indices[i], b = part.indices[i + 1];
    EXPECT_NEAR(glm::length(part.uv[a] - part.uv[b]), glm::length(part.vertices[a] - part.vertices[b]) / 0.5f, 1e-5f);
  }
}

TEST(SliceMesh, SubmeshesKeepTheirTrianglesAndTheCapComesLast) {
  MeshData mesh = Box();
  const uint32_t half = uint32_t(mesh.indices.size() / 2);
  // Each entry is a start and a count of indices, so the half has to fall between two triangles.
  mesh.submeshes = {{0, half}, {half, half}};
  const auto result = SliceMesh(mesh, Plane::FromNormalAndPoint({1, 2, 3}, {0.1f, 0, 0}));
  ASSERT_TRUE(result.has_value());
  for (size_t s = 0; s < 2; ++s) {
    // A cut divides triangles but adds no surface, so each source submesh keeps its area over the
    // two parts.
    EXPECT_NEAR(SubMeshArea(result->upper, s) + SubMeshArea(result->lower, s), SubMeshArea(mesh, s), 1e-5);
  }
  EXPECT_EQ(result->upper.SubMeshCount(), 3u);
  EXPECT_GT(result->upper.GetSubMesh(2).indexCount, 0u);
}

TEST(SliceMesh, WithoutFillCutThePartsStayOpenWithAnEmptyCapSubmesh) {
  SliceSettings settings;
  settings.fillCut = false;
  const auto result = SliceMesh(Box(), Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0}), settings);
  ASSERT_TRUE(result.has_value());
  // The cap keeps its slot even when empty, so submesh indices do not depend on fillCut.
  EXPECT_EQ(result->upper.SubMeshCount(), 2u);
  EXPECT_EQ(result->upper.GetSubMesh(1).indexCount, 0u);
  EXPECT_NE(ClosedProblem(result->upper), "");
}

TEST(SliceMesh, ASingleCrossingTriangleSplitsWithoutACap) {
  MeshData triangle;
  // Base 2 and height 2 give area 2. Cutting at y = 0 leaves a triangle of area 0.5 above and a
  // quad of area 1.5 below, which becomes two triangles.
  triangle.vertices = {{-1, -1, 0}, {0, 1, 0}, {1, -1, 0}};
  triangle.indices = {0, 1, 2};
  const auto result = SliceMesh(triangle, Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0}));
  ASSERT_TRUE(result.has_value());
  EXPECT_EQ(result->upper.GetSubMesh(0).indexCount, 3u);
  EXPECT_EQ(result->lower.GetSubMesh(0).indexCount, 6u);
  // A single cut segment encloses no area, so neither part gets cap triangles.
  EXPECT_EQ(result->upper.GetSubMesh(1).indexCount + result->lower.GetSubMesh(1).indexCount, 0u);
  EXPECT_NEAR(SubMeshArea(result->upper, 0) + SubMeshArea(result->lower, 0), 2.0, 1e-6);
}

TEST(SliceMesh, RepeatedSlicesAreIdentical) {
  const MeshData mesh = Torus(1, 0.3f, 48, 24);
  const Plane plane = Plane::FromNormalAndPoint({0.2f, 1, 0.1f}, {0, 0.05f, 0});
  const auto a = SliceMesh(mesh, plane), b = SliceMesh(mesh, plane);
  ASSERT_TRUE(a && b);
  // Compared exactly, without a tolerance: the order of vertices and indices must repeat as well
  // as the values.
  EXPECT_EQ(a->upper.vertices, b->upper.vertices);
  EXPECT_EQ(a->upper.indices, b->upper.indices);
  EXPECT_EQ(a->lower.indices, b->lower.indices);
}

struct MissCase {
  const char* name;
  std::function<MeshData()> mesh;
  Plane plane;
};

// Touching is not cutting: a plane that only meets a face, an edge, a corner or the pole leaves
// everything on one side. For example, x + y = 1 meets the unit box only along the edge at (0.5,
// 0.5).
const MissCase kMisses[] = {
    {"far_away", [] { return Box(); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 2, 0})},
    {"coplanar_with_top_face", [] { return Box(); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 0.5f, 0})},
    {"coplanar_with_bottom_face_facing_in", [] { return Box(); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, -0.5f, 0})},
    {"touching_an_edge", [] { return Box(); }, Plane::FromNormalAndPoint({1, 1, 0}, {0.5f, 0.5f, 0})},
    {"touching_a_corner", [] { return Box(); }, Plane::FromNormalAndPoint({1, 1, 1}, {0.5f, 0.5f, 0.5f})},
    {"tangent_at_the_pole", [] { return UvSphere(1, 16, 8); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 1, 0})},
    {"empty_mesh", [] { return MeshData(); }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0})},
    {"triangle_on_one_side", [] {
       MeshData m;
       m.vertices = {{0, 1, 0}, {1, 2, 0}, {2, 1, 0}};
       m.indices = {0, 1, 2};
       return m;
     }, Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0})},
};

class SliceMiss : public SliceLogTest, public ::testing::WithParamInterface<MissCase> {};

TEST_P(SliceMiss, GivesNoResultAndNoErrorLine) {
  EXPECT_FALSE(SliceMesh(GetParam().mesh(), GetParam().plane).has_value());
  // A miss is a normal answer that callers may get often, so it must not log.
  EXPECT_EQ(GlobalLog().Size(), 0u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliceMiss, ::testing::ValuesIn(kMisses),
                         [](const auto& info) { return std::string(info.param.name); });

struct BadCase {
  const char* name;
  // Damages a good box or a good plane in place.
  std::function<void(MeshData&, Plane&)> spoil;
};

// Each entry breaks a single rule. The overlong submesh adds 3 to its count, so it still holds
// whole triangles and only its range is wrong.
const BadCase kBadData[] = {
    {"index_out_of_range", [](MeshData& m, Plane&) { m.indices[4] = 999; }},
    {"index_count_not_triangles", [](MeshData& m, Plane&) { m.indices.pop_back(); }},
    {"uv_count_differs", [](MeshData& m, Plane&) { m.uv.pop_back(); }},
    {"position_not_finite", [](MeshData& m, Plane&) { m.vertices[2].x = NAN; }},
    {"submesh_past_the_end", [](MeshData& m, Plane&) { m.submeshes = {{0, uint32_t(m.indices.size() + 3)}}; }},
    {"plane_without_direction", [](MeshData&, Plane& p) { p.normal = vec3(0); }},
};

class SliceBadData : public SliceLogTest, public ::testing::WithParamInterface<BadCase> {};

TEST_P(SliceBadData, GivesNoResultAndOneErrorLine) {
  MeshData mesh = Box();
  // Unspoiled, this plane cuts the box in half, so a missing result can only come from the damage.
  Plane plane = Plane::FromNormalAndPoint({0, 1, 0}, {0, 0, 0});
  GetParam().spoil(mesh, plane);
  EXPECT_FALSE(SliceMesh(mesh, plane).has_value());
  EXPECT_EQ(GlobalLog().Count("SliceMesh: "), 1u);
}

INSTANTIATE_TEST_SUITE_P(Cases, SliceBadData, ::testing::ValuesIn(kBadData),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace vindra
