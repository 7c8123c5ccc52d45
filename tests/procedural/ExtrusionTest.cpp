// Outline clean-up and the extruded pieces built from outlines.
#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "engine/core/Log.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/Polygon2D.h"

namespace vindra {
namespace {

using namespace test;

TEST(PolygonTest, CleanDropsRepeatsAndStraightPointsAndTurnsCounterClockwise) {
  const std::vector<vec2> messy{{0, 0}, {0, 1}, {0, 1}, {0, 2}, {2, 2}, {2, 0}, {1, 0}, {0, 0}};
  const std::vector<vec2> clean = CleanPolygon(messy);
  ASSERT_EQ(clean.size(), 4u);
  EXPECT_GT(SignedArea(clean), 0.0f);
  EXPECT_NEAR(SignedArea(clean), 4.0f, 1e-6f);
}

TEST(ExtrusionTest, CapsFaceFrontAndBackAtHalfTheDepth) {
  const MeshData mesh = MakeExtrusion({StarOutline(), 0.4f});
  size_t front = 0, back = 0;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    if (mesh.normals[i] == vec3(0, 0, -1)) {
      ++front;
      EXPECT_FLOAT_EQ(mesh.vertices[i].z, -0.2f);
    }
    if (mesh.normals[i] == vec3(0, 0, 1)) {
      ++back;
      EXPECT_FLOAT_EQ(mesh.vertices[i].z, 0.2f);
    }
  }
  EXPECT_EQ(front, 10u);
  EXPECT_EQ(back, 10u);
  EXPECT_EQ(MirroredUvTriangles(mesh), 0u);
}

TEST(ExtrusionTest, SharpCornersSplitAndRoundOutlinesStaySmooth) {
  // Star: every corner turns more than the crease angle, so each has two side columns
  // (plus the seam copy), two rows each without a bevel.
  EXPECT_EQ(MakeExtrusion({StarOutline(5), 0.2f}).vertices.size(), (10u * 2 + 1) * 2 + 2 * 10u);
  // A 48-gon: one column per corner, all side normals horizontal and unique to their corner.
  const MeshData disc = MakeExtrusion({RegularPolygonOutline(48, 1.0f), 0.2f});
  EXPECT_EQ(disc.vertices.size(), (48u + 1) * 2 + 2 * 48u);
  for (size_t i = 0; i < (48u + 1) * 2; ++i) {
    EXPECT_NEAR(disc.normals[i].z, 0.0f, 1e-6f);
    EXPECT_NEAR(glm::dot(disc.normals[i], glm::normalize(vec3(vec2(disc.vertices[i]), 0))), 1.0f, 1e-4f);
  }
}

TEST(ExtrusionTest, BevelRoundsTheEdgeIntoTheCaps) {
  const MeshData mesh = MakeExtrusion({RegularPolygonOutline(32, 1.0f), 0.4f, 0.1f, 4});
  const Bounds b = mesh.ComputeBounds();
  EXPECT_NEAR(b.size().z, 0.4f, 1e-5f);
  EXPECT_NEAR(b.max().x, 1.0f, 1e-5f);  // the side keeps the outline's size
  for (const vec3& v : mesh.vertices) {
    if (std::fabs(v.z) > 0.2f - 1e-6f) {  // on a cap: inset by the bevel
      EXPECT_LE(glm::length(vec2(v)), 0.9f + 1e-4f);
    }
  }
}

TEST(ExtrusionTest, UnusableOutlineLogsAndGivesNothing) {
  GlobalLog().Clear();
  GlobalLog().SetEcho(false);
  EXPECT_TRUE(MakeExtrusion({{{0, 0}, {1, 1}, {0, 0}}, 0.2f}).Empty());
  EXPECT_EQ(GlobalLog().Count("Extrusion outline has fewer than three usable points"), 1u);
  GlobalLog().SetEcho(true);
}

}  // namespace
}  // namespace vindra
