// The shatter kit's helpers: the point-in-triangle test, plane conversions between world and local
// space, the legacy hull records and object copies.
#include <gtest/gtest.h>

#include "ShatterFixture.h"
#include "toys/Kit/PlaneSpace.h"
#include "toys/Kit/ShatterHull.h"
#include "toys/Kit/ToolsShatter.h"

namespace vindra::test {
namespace {

// Checks the geometry that shattering rests on, using small shapes whose answers can be worked out
// by hand. The triangle test runs through a table of points, each tried with and without a
// ready-made normal. A world plane is taken into the space of a rotated and unevenly scaled object
// and back, and must keep the same points on it and on the same side. The hull tests build from a
// box, check how points, edges and triangles refer to one another, and check which type numbers
// give a hull at all.
struct TriangleCase {
  const char* name;
  vec3 point;
  bool inside;
};

TEST(ToolsShatterTest, EdgesAndCornersCountAsInside) {
  const vec3 a{0, 0, 0}, b{0, 2, 0}, c{2, 0, 0};
  // The triangle covers x + y <= 2, so (1, 1) lies on its slanted edge and (2, 2) outside. The
  // last point is 3 away from the plane and still counts, so distance along the normal plays no
  // part.
  const std::vector<TriangleCase> cases = {
      {"inside", {0.5f, 0.5f, 0}, true},   {"on an edge", {1, 1, 0}, true},   {"on a corner", b, true},
      {"outside", {2, 2, 0}, false},       {"beyond a corner", {-0.1f, 0, 0}, false},
      {"off the plane, over the inside", {0.5f, 0.5f, 3}, true},
  };
  for (const TriangleCase& t : cases) {
    EXPECT_EQ(ToolsShatter::IsPointInsideTriangle(t.point, a, b, c), t.inside) << t.name;
    // The normal handed over here is (0, 0, -4): it need not have unit length.
    EXPECT_EQ(ToolsShatter::IsPointInsideTriangle(t.point, a, b, c, glm::cross(b - a, c - a)), t.inside) << t.name;
  }
}

// The three corners lie on one line, so their cross product is zero; even a corner is refused
// then, unlike in the test above.
TEST(ToolsShatterTest, ATriangleWithoutAreaHoldsNoPoint) {
  const vec3 a{0, 0, 0}, b{1, 1, 1}, c{2, 2, 2};
  for (const vec3& p : {a, b, vec3(0.5f)}) EXPECT_FALSE(ToolsShatter::IsPointInsideTriangle(p, a, b, c));
}

class PlaneSpaceTest : public EngineFixture {};

TEST_F(PlaneSpaceTest, LocalPlanesHoldTheSamePointsUnderRotationScaleAndAScaledParent) {
  GameObject* parent = GameObject::Create("Parent");
  parent->transform().SetLocalScale({2, 1, 0.5f});
  parent->transform().SetEulerAngles({0, 30, 0});
  GameObject* object = GameObject::Create("Object", &parent->transform());
  object->transform().SetLocalPosition({1, 2, 3});
  object->transform().SetLocalEulerAngles({20, 0, 45});
  object->transform().SetLocalScale({1, 3, 2});
  const Plane world = Plane::FromNormalAndPoint(glm::normalize(vec3(1, 2, -0.5f)), {0.5f, 1, 2});
  const LocalPlane local = ToLocal(object->transform(), world);
  const Plane inLocal = Plane::FromNormalAndPoint(local.normal, local.point);
  // A cross product with the normal is perpendicular to it, so this step stays within the plane.
  const vec3 inPlane = vec3(0.5f, 1, 2) + glm::cross(world.normal, vec3(0, 0, 1)) * 2.0f;
  const vec3 offPlane = inPlane + world.normal;
  EXPECT_NEAR(inLocal.SignedDistance(object->transform().InverseTransformPoint(inPlane)), 0, 1e-4f);
  // Uneven scale changes distances in local space, so only the sign is checked, with a small
  // margin.
  EXPECT_GT(inLocal.SignedDistance(object->transform().InverseTransformPoint(offPlane)), 0.01f) << "sides are kept";
  const Plane back = ToWorld(object->transform(), local);
  EXPECT_NEAR(glm::length(back.normal - world.normal), 0, 1e-4f);
  EXPECT_NEAR(back.distance, world.distance, 1e-4f);
}

TEST(ShatterHullTest, TheLegacyHullKeepsAClosedTopology) {
  std::shared_ptr<const ShatterHull> hull = ShatterHull::Build(MakeBox({vec3(2), {3, 3, 3}}), 1);
  ASSERT_TRUE(hull);
  EXPECT_EQ(hull->Type(), HullType::Legacy);
  // With 8 corners, a closed surface of triangles has 18 edges and 12 triangles: 8 - 18 + 12 = 2.
  const int v = static_cast<int>(hull->Points().size()), e = static_cast<int>(hull->Edges().size());
  const int f = static_cast<int>(hull->Triangles().size());
  EXPECT_EQ(v, 8) << "a box's hull has its corners only";
  EXPECT_EQ(v - e + f, 2) << "Euler's formula for a closed surface of triangles";
  for (const Edge& edge : hull->Edges()) EXPECT_EQ(edge.line, edge.point1.position - edge.point0.position);
  for (const Triangle& t : hull->Triangles()) {
    EXPECT_EQ(t.point0.position, hull->Points()[t.vertex0].position);
    // Adding the two indices makes the check independent of the direction in which the edge is
    // stored.
    EXPECT_EQ(t.edge0.point0.index + t.edge0.point1.index, t.vertex0 + t.vertex1) << "edge0 joins vertex0 and vertex1";
  }
}

TEST(ShatterHullTest, TheTypeChoosesTheRepresentation) {
  const MeshData box = MakeBox();
  // Type 0 builds a hull that reports no points, so callers that read Points() need type 1;
  // numbers outside these two give null instead of a hull.
  EXPECT_EQ(ShatterHull::Build(box, 0)->Type(), HullType::Fast);
  EXPECT_TRUE(ShatterHull::Build(box, 0)->Points().empty());
  EXPECT_EQ(ShatterHull::Build(box, 2), nullptr);
  EXPECT_EQ(ShatterHull::Build(box, -1), nullptr);
}

}  // namespace
}  // namespace vindra::test
