// The pierced slab is one closed surface with open holes, and circles packed in an outline keep
// clear of it.
#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "engine/core/Log.h"
#include "engine/procedural/CirclePacking.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/PiercedSlab.h"

namespace vindra {
namespace {

using namespace test;

// Builds a 4 × 2 rounded plate with two holes, which the slab tests mesh and compare with its
// exact geometry. The surface must be closed, its volume must match a hand calculation, and no
// vertex may lie inside a hole. The packing test works on a heart outline instead and checks the
// order and the spacing of the circle centres.
PiercedSlabDef SquareWithTwoHoles() {
  PiercedSlabDef def;
  def.outline = RoundedRectOutline({4, 2}, 0.5f, 6);
  def.holes = {{{-1, 0}, 0.4f}, {{1, 0}, 0.4f}};
  def.thickness = 0.2f;
  return def;
}

TEST(PiercedSlabTest, IsClosedWoundOutwardsAndHasTheVolumeOfItsShape) {
  const PiercedSlabDef def = SquareWithTwoHoles();
  const MeshData mesh = MakePiercedSlab(def);
  EXPECT_EQ(StructureProblems(mesh), "");
  EXPECT_EQ(WatertightProblems(mesh), "");
  EXPECT_EQ(NormalsAgainstWinding(mesh), 0u);
  // The plate less its holes, plus the half-round rim (half a disc of the thickness along the outline).
  const float corner = 0.5f;
  // The numbers are 8 - 0.215 - 1.005 = 6.78 for the area and 8 + 3.14 = 11.14 for the perimeter,
  // which make a rim of 0.175. The expected volume is thus 1.356 + 0.175 = 1.531, with a slack of
  // about 0.027 for curves built from straight pieces.
  const float area = 4 * 2 - (4 - Math::Pi) * corner * corner - 2 * Math::Pi * 0.4f * 0.4f;
  const float perimeter = 2 * (3 + 1) + 2 * Math::Pi * corner;
  const float rim = perimeter * Math::Pi * 0.1f * 0.1f / 2;
  EXPECT_NEAR(SignedVolume(mesh), area * 0.2f + rim, 0.02f * area * 0.2f);
}

TEST(PiercedSlabTest, HolesAreOpenThroughTheSlabAndTheFrontFacesPlusZ) {
  const PiercedSlabDef def = SquareWithTwoHoles();
  const MeshData mesh = MakePiercedSlab(def);
  size_t front = 0;
  for (size_t i = 0; i < mesh.vertices.size(); ++i) {
    // Dropping z tests the distance at every depth, so a cap or wall vertex reaching into a hole
    // fails alike.
    for (const SlabHole& hole : def.holes)
      ASSERT_GE(glm::distance(vec2(mesh.vertices[i]), hole.centre), hole.radius - 1e-4f);
    // The exact comparison picks out the flat front, which lies at half the thickness of 0.2; rim
    // vertices with tilted normals are passed over.
    if (mesh.normals[i] == vec3(0, 0, 1)) {
      ++front;
      EXPECT_FLOAT_EQ(mesh.vertices[i].z, 0.1f);
    }
  }
  EXPECT_GT(front, 0u);
  EXPECT_TRUE(UvWithin(mesh, vec2(0), vec2(1)));
}

TEST(PiercedSlabTest, AnOutlineOfTwoPointsIsRefused) {
  // Clearing first means the single message counted below comes from this call.
  GlobalLog().Clear();
  GlobalLog().SetEcho(false);
  EXPECT_TRUE(MakePiercedSlab({{{0, 0}, {1, 0}}}).Empty());
  EXPECT_EQ(GlobalLog().Count("A pierced slab needs an outline of at least three points"), 1u);
}

TEST(CirclePackingTest, CentresRunRowByRowFromTheTopAndKeepClearOfTheOutline) {
  const std::vector<vec2> heart = HeartOutline(6, 96);
  const std::vector<vec2> centres = PackCirclesInOutline({heart, 1.0f, 0.55f});
  ASSERT_GT(centres.size(), 12u);
  for (size_t i = 0; i < centres.size(); ++i) {
    EXPECT_TRUE(InsidePolygon(heart, centres[i]));
    EXPECT_GE(DistanceToOutline(heart, centres[i]), 0.55f);
    if (i > 0) {
      // Centres with nearly equal y form a row, where x must rise; otherwise a new row has begun
      // and y must have dropped.
      const bool sameRow = std::abs(centres[i].y - centres[i - 1].y) < 1e-4f;
      EXPECT_TRUE(sameRow ? centres[i].x > centres[i - 1].x : centres[i].y < centres[i - 1].y) << i;
    }
    // Comparing with all earlier centres covers each pair once, including neighbours in different
    // rows.
    for (size_t j = 0; j < i; ++j) EXPECT_GE(glm::distance(centres[i], centres[j]), 1.0f - 1e-4f);
  }
}

}  // namespace
}  // namespace vindra
