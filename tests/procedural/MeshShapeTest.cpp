// Shape-specific promises of the primitive builders: hard and smooth edges, exact normals,
// upright uv, sizes and vertex layouts.
#include <gtest/gtest.h>

#include <functional>

#include "MeshChecks.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Lathe.h"
#include "engine/procedural/PlaneMesh.h"
#include "engine/procedural/RevolvedShapes.h"

namespace vindra {
namespace {

using namespace test;

size_t CountNormals(const MeshData& mesh, const vec3& n) {
  return std::count_if(mesh.normals.begin(), mesh.normals.end(),
                       [&](const vec3& m) { return glm::distance(m, n) < 1e-5f; });
}

TEST(MeshShapeTest, TexturesAreUprightOnEveryFront) {
  const std::vector<std::pair<const char*, MeshData>> meshes = {
      {"box", MakeBox({})},
      {"rounded box", MakeRoundedBox({})},
      {"sphere", MakeSphere({})},
      {"icosphere", MakeIcosphere({})},
      {"cylinder", MakeCylinder({})},
      {"torus", MakeTorus({})},
      {"plane up", MakePlane({{2, 1}, {4, 2}, PlaneFacing::Up})},
      {"plane front", MakePlane({{2, 1}, {4, 2}, PlaneFacing::Front})},
  };
  for (const auto& [name, mesh] : meshes) EXPECT_EQ(MirroredUvTriangles(mesh), 0u) << name;
}

TEST(MeshShapeTest, CurvedSurfacesCarryExactNormals) {
  struct Case {
    const char* name;
    MeshData mesh;
    std::function<vec3(const vec3&)> centreOf;  // the point the normal must point away from
  };
  const float half = 0.5f;  // capsule straight part half length
  const std::vector<Case> cases = {
      {"sphere", MakeSphere({0.7f, 24, 12}), [](const vec3&) { return vec3(0); }},
      {"icosphere", MakeIcosphere({0.7f, 2}), [](const vec3&) { return vec3(0); }},
      {"capsule", MakeCapsule({0.5f, 2.0f, 24, 6}),
       [&](const vec3& p) { return vec3(0, std::clamp(p.y, -half, half), 0); }},
      {"torus", MakeTorus({1.0f, 0.3f, 24, 12}),
       [](const vec3& p) { return glm::normalize(vec3(p.x, 0, p.z)); }},
  };
  for (const Case& c : cases)
    for (size_t i = 0; i < c.mesh.vertices.size(); ++i) {
      const vec3 expected = glm::normalize(c.mesh.vertices[i] - c.centreOf(c.mesh.vertices[i]));
      ASSERT_LT(glm::distance(c.mesh.normals[i], expected), 1e-4f) << c.name << " vertex " << i;
    }
}

TEST(MeshShapeTest, CylinderHasHardRimsAndOptionalOpenEnds) {
  const MeshData closed = MakeCylinder({0.5f, 1.0f, 16});
  // Each rim vertex appears twice: once with the cap's normal, once with the side's.
  EXPECT_EQ(CountNormals(closed, {0, 1, 0}), 2u * 17u);
  EXPECT_EQ(CountNormals(closed, {0, -1, 0}), 2u * 17u);

  CylinderDef tube{0.5f, 1.0f, 16};
  tube.capTop = false;
  const MeshData open = MakeCylinder(tube);
  EXPECT_EQ(CountNormals(open, {0, 1, 0}), 0u);
  EXPECT_NE(WatertightProblems(open), "");
  EXPECT_EQ(NormalsAgainstWinding(open), 0u);
}

TEST(MeshShapeTest, LatheSmoothsGentleTurnsAndCreasesSharpOnes) {
  // A vase: base disc (sharp corner at the foot), then a gently curving wall up to an open lip.
  LatheDef vase;
  vase.segments = 12;
  vase.profile = {{0, 0}, {0.3f, 0}, {0.36f, 0.1f}, {0.4f, 0.25f}, {0.36f, 0.4f}, {0.3f, 0.5f}};
  const MeshData mesh = MakeLathe(vase);
  // Six points, one of them split at the foot: seven rows of 13 columns.
  EXPECT_EQ(mesh.vertices.size(), 7u * 13u);
  EXPECT_EQ(CountNormals(mesh, {0, -1, 0}), 2u * 13u);  // the centre and the foot's base side
  EXPECT_EQ(NormalsAgainstWinding(mesh), 0u);
  EXPECT_EQ(DegenerateTriangles(mesh), 0u);
}

TEST(MeshShapeTest, LathePolesFaceAlongTheAxisButTipsKeepTheirSlope) {
  LatheDef bulb;  // a rounded end on the axis
  bulb.profile = {{0, -1}, {0.5f, -0.9f}, {0.8f, 0}};
  const MeshData rounded = MakeLathe(bulb);
  EXPECT_EQ(CountNormals(rounded, {0, -1, 0}), static_cast<size_t>(bulb.segments + 1));

  const MeshData cone = MakeCone({0.5f, 1.0f, 16, 1, false});
  const vec3 slope = glm::normalize(vec3(1.0f, 0.5f, 0));  // of the side at +x: (height, radius)
  EXPECT_EQ(CountNormals(cone, {0, 1, 0}), 0u);
  EXPECT_EQ(CountNormals(cone, slope), 4u);  // base and tip of the first column and of its seam copy
}

TEST(MeshShapeTest, ClosedLatheProfileIsSmoothAcrossItsStart) {
  LatheDef ring;  // a square-ish tube section drawn as a closed loop of many points
  ring.segments = 8;
  for (int i = 0; i <= 32; ++i) {
    const float a = Math::Pi + 2 * Math::Pi * (i % 32) / 32;
    ring.profile.push_back({1.0f + 0.25f * std::cos(a), 0.25f * std::sin(a)});
  }
  const MeshData mesh = MakeLathe(ring);
  EXPECT_EQ(mesh.vertices.size(), 33u * 9u);  // no split rows: the loop has no creases
  EXPECT_LT(glm::distance(mesh.normals.front(), vec3(-1, 0, 0)), 1e-4f);
  EXPECT_LT(glm::distance(mesh.normals.back(), vec3(-1, 0, 0)), 1e-4f);
  EXPECT_EQ(WatertightProblems(mesh), "");
}

TEST(MeshShapeTest, RoundedBoxKeepsItsSizeAndFlatFaces) {
  const MeshData mesh = MakeRoundedBox({{2, 1, 0.5f}, 0.2f, 6, 3});
  const Bounds b = mesh.ComputeBounds();
  EXPECT_LT(glm::distance(b.size(), vec3(2, 1, 0.5f)), 1e-5f);
  for (const vec3& axis : {vec3(1, 0, 0), vec3(0, 1, 0), vec3(0, 0, 1)}) {
    EXPECT_GT(CountNormals(mesh, axis), 0u);
    EXPECT_GT(CountNormals(mesh, -axis), 0u);
  }
  // A radius larger than the box is clamped: fully round along the thin axis, still sound.
  const MeshData pill = MakeRoundedBox({{2, 1, 0.5f}, 5.0f, 6});
  EXPECT_LT(glm::distance(pill.ComputeBounds().size(), vec3(2, 1, 0.5f)), 1e-5f);
  EXPECT_EQ(WatertightProblems(pill), "");
  EXPECT_EQ(DegenerateTriangles(pill), 0u);
}

TEST(MeshShapeTest, RoundedBoxWithoutRadiusIsAPlainBox) {
  const MeshData mesh = MakeRoundedBox({{1, 1, 1}, 0.0f});
  EXPECT_EQ(mesh.vertices.size(), 24u);
  EXPECT_EQ(mesh.TriangleCount(), 12u);
}

TEST(MeshShapeTest, IcosphereVerticesAreEvenlySharedOnTheSphere) {
  for (int level : {0, 1, 3}) {
    const MeshData mesh = MakeIcosphere({0.5f, level});
    const size_t triangles = 20u << (2 * level);
    EXPECT_EQ(mesh.TriangleCount(), triangles);
    EXPECT_EQ(WeldedVertexCount(mesh), triangles / 2 + 2);  // Euler: V = F / 2 + 2
    for (const vec3& v : mesh.vertices) ASSERT_NEAR(glm::length(v), 0.5f, 1e-5f);
  }
}

TEST(MeshShapeTest, PlaneLaysOutRowsAndFacesItsSide) {
  for (PlaneFacing facing : {PlaneFacing::Up, PlaneFacing::Front}) {
    const MeshData mesh = MakePlane({{4, 2}, {4, 2}, facing});
    const vec3 normal = facing == PlaneFacing::Up ? vec3(0, 1, 0) : vec3(0, 0, -1);
    const vec3 along = facing == PlaneFacing::Up ? vec3(0, 0, 1) : vec3(0, 1, 0);
    ASSERT_EQ(mesh.vertices.size(), 15u);
    EXPECT_EQ(mesh.TriangleCount(), 16u);
    EXPECT_EQ(CountNormals(mesh, normal), 15u);
    EXPECT_EQ(NormalsAgainstWinding(mesh), 0u);
    // index = j × (columns + 1) + i: vertex 6 is i = 1, j = 1.
    EXPECT_LT(glm::distance(mesh.vertices[6], vec3(-1, 0, 0)), 1e-6f);
    EXPECT_LT(glm::distance(mesh.vertices[14], vec3(2, 0, 0) + along * 1.0f), 1e-6f);
    EXPECT_EQ(mesh.uv[14], vec2(1, 1));
  }
}

}  // namespace
}  // namespace vindra
