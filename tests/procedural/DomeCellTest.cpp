// The pop-it dome: its frame, its outline, and the press rule that must make it sink.
#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "engine/procedural/DomeCell.h"

namespace vindra {
namespace {

using namespace test;

// The board toys' press: vertices above the threshold are mirrored about the floor plane.
std::vector<vec3> Pressed(std::vector<vec3> vertices, float threshold = -0.6f, float floor = -0.9f) {
  for (vec3& v : vertices)
    if (v.z > threshold) v.z = floor + (floor - v.z);
  return vertices;
}

MeshData OneSided(DomeCellDef def = {}) {
  def.doubleSided = false;
  return MakeDomeCell(def);
}

TEST(DomeCellTest, RimLiesOnZeroAndTheTopBulgesTowardsMinusZ) {
  const MeshData mesh = OneSided();
  const Bounds b = mesh.ComputeBounds();
  EXPECT_FLOAT_EQ(b.max().z, 0.0f);
  EXPECT_FLOAT_EQ(b.min().z, -0.95f);
  EXPECT_NEAR(b.size().x, 2.0f, 1e-5f);
  EXPECT_EQ(mesh.vertices[0], vec3(0, 0, -0.95f));
  EXPECT_LT(glm::distance(mesh.normals[0], vec3(0, 0, -1)), 1e-5f);
  EXPECT_EQ(NormalsAgainstWinding(mesh), 0u);
  EXPECT_EQ(MirroredUvTriangles(mesh), 0u);
  EXPECT_TRUE(UvWithin(mesh, {0, 0}, {1, 1}));
  EXPECT_EQ(DegenerateTriangles(mesh), 0u);
}

TEST(DomeCellTest, SharesEveryVertexSoMorphedNormalsMatch) {
  const MeshData mesh = OneSided();
  EXPECT_EQ(WeldedVertexCount(mesh), mesh.vertices.size());
  MeshData again = mesh;
  again.RecalculateNormals();
  for (size_t i = 0; i < mesh.normals.size(); ++i) ASSERT_LT(glm::distance(mesh.normals[i], again.normals[i]), 1e-6f);
}

TEST(DomeCellTest, PressRuleTurnsTheDomeIntoACrater) {
  const MeshData mesh = OneSided();
  const std::vector<vec3> pressed = Pressed(mesh.vertices);
  EXPECT_EQ(pressed[0], mesh.vertices[0]);  // the top stays
  float rimZ = 0;
  for (size_t i = 0; i < pressed.size(); ++i)
    if (mesh.vertices[i].z == 0.0f) rimZ = pressed[i].z;
  EXPECT_FLOAT_EQ(rimZ, -1.8f);
  // Seen from the -z side the centre now lies behind its rim by the rule's depth.
  EXPECT_GT(pressed[0].z, rimZ);
  // The press keeps the outline: x and y never move.
  for (size_t i = 0; i < pressed.size(); ++i) ASSERT_EQ(vec2(pressed[i]), vec2(mesh.vertices[i]));
}

TEST(DomeCellTest, FlippedDomeMirrorsDepthAndKeepsFrontsOutside) {
  DomeCellDef def;
  def.bulgeTowardMinusZ = false;
  const MeshData up = OneSided(def);
  const MeshData down = OneSided();
  ASSERT_EQ(up.vertices.size(), down.vertices.size());
  for (size_t i = 0; i < up.vertices.size(); ++i) ASSERT_FLOAT_EQ(up.vertices[i].z, -down.vertices[i].z);
  EXPECT_LT(glm::distance(up.normals[0], vec3(0, 0, 1)), 1e-5f);
  EXPECT_EQ(NormalsAgainstWinding(up), 0u);
}

TEST(DomeCellTest, PolygonRimFollowsItsSidesWithOneSideDown) {
  DomeCellDef def;
  def.sides = 6;
  def.segments = 20;  // rounded up to 24, four per side
  const MeshData hex = OneSided(def);
  const float apothem = std::cos(Math::Pi / 6);
  size_t rim = 0;
  float lowest = 0;
  for (const vec3& v : hex.vertices) {
    if (v.z != 0.0f) continue;
    ++rim;
    lowest = std::min(lowest, v.y);
    // On a side: its projection on the nearest side's normal is the apothem.
    const float angle = std::atan2(v.y, v.x) + Math::Pi / 2;
    const float wedge = Math::Pi / 3;
    const float nearest = std::round(angle / wedge) * wedge - Math::Pi / 2;
    EXPECT_NEAR(v.x * std::cos(nearest) + v.y * std::sin(nearest), apothem, 1e-5f);
  }
  EXPECT_EQ(rim, 24u);
  EXPECT_NEAR(lowest, -apothem, 1e-5f);
}

TEST(DomeCellTest, DoubleSidedAddsAnInsideWithReversedFaces) {
  const MeshData one = OneSided();
  const MeshData both = MakeDomeCell({});
  ASSERT_EQ(both.vertices.size(), 2 * one.vertices.size());
  ASSERT_EQ(both.indices.size(), 2 * one.indices.size());
  const size_t n = one.vertices.size();
  for (size_t i = 0; i < n; ++i) {
    ASSERT_EQ(both.vertices[n + i], both.vertices[i]);
    ASSERT_LT(glm::distance(both.normals[n + i], -both.normals[i]), 1e-5f);
  }
  EXPECT_EQ(NormalsAgainstWinding(both), 0u);
}

}  // namespace
}  // namespace vindra
