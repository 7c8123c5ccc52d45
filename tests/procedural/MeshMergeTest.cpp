// Merging meshes: transforms, attribute filling, colours and submeshes.
#include <gtest/gtest.h>

#include "MeshChecks.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/MeshMerge.h"
#include "engine/procedural/RevolvedShapes.h"

namespace vindra {
namespace {

using namespace test;

// Merges boxes and spheres and checks the result with the shared mesh checks and by comparing
// sizes, colours and index runs with the parts. Parts come out in the order given, so the front of
// a merged array belongs to the first part and the back to the last.
TEST(MeshMergeTest, TransformsPartsAndOffsetsIndices) {
  const MeshData box = MakeBox({});
  const MeshData ball = MakeSphere({0.5f, 12, 6});
  const std::vector<MeshPart> parts{{box, glm::translate(mat4(1), vec3(-2, 0, 0))},
                                    {ball, glm::translate(mat4(1), vec3(2, 0, 0))}};
  const MeshData merged = MergeMeshes(parts);
  EXPECT_EQ(merged.vertices.size(), box.vertices.size() + ball.vertices.size());
  EXPECT_EQ(merged.indices.size(), box.indices.size() + ball.indices.size());
  EXPECT_EQ(StructureProblems(merged), "");
  EXPECT_EQ(WatertightProblems(merged), "");
  const Bounds b = merged.ComputeBounds();
  // Both shapes reach 0.5 from their centres at x = -2 and 2, hence the outer limits of ±2.5. The
  // wide gap between them keeps the watertight check from welding one to the other.
  EXPECT_LT(glm::distance(b.min(), vec3(-2.5f, -0.5f, -0.5f)), 1e-5f);
  EXPECT_LT(glm::distance(b.max(), vec3(2.5f, 0.5f, 0.5f)), 1e-5f);
  EXPECT_TRUE(merged.submeshes.empty());
}

TEST(MeshMergeTest, MirroringAndScalingKeepFrontsAndNormalsOutside) {
  const MeshData ball = MakeSphere({0.5f, 16, 8});
  // The determinant is -2 × 0.5 × 1 = -1, so the triangles turn inside out unless their winding is
  // reversed. Uneven scaling also tilts normals: one along (1, 1, 0) must end up along (-0.5, 2,
  // 0), not (-2, 0.5, 0).
  const mat4 squash = glm::scale(mat4(1), vec3(-2.0f, 0.5f, 1.0f));  // mirrored in x
  const MeshPart part{ball, squash};
  const MeshData merged = MergeMeshes(std::span(&part, 1));
  EXPECT_GT(SignedVolume(merged), 0.0f);
  EXPECT_EQ(NormalsAgainstWinding(merged), 0u);
  EXPECT_EQ(StructureProblems(merged), "");
}

TEST(MeshMergeTest, FillsMissingAttributesAndPaintsColouredParts) {
  MeshData bare = MakeBox({});
  bare.normals.clear();
  bare.uv.clear();
  const MeshData box = MakeBox({});
  const Color pink = Hex(0xf7a8c4);
  const std::vector<MeshPart> parts{{bare}, {box, mat4(1), pink}};
  const MeshData merged = MergeMeshes(parts);
  ASSERT_EQ(StructureProblems(merged), "");
  // One coloured part is enough to give every vertex a colour; the uncoloured part is filled with
  // white.
  ASSERT_EQ(merged.colors.size(), merged.vertices.size());
  EXPECT_EQ(merged.colors.front(), Colors::white);
  EXPECT_EQ(merged.colors.back(), pink);
  EXPECT_EQ(merged.uv.front(), vec2(0));
  EXPECT_EQ(NormalsAgainstWinding(merged), 0u);  // the bare part's normals were recomputed
}

TEST(MeshMergeTest, PerPartSubmeshesKeepEachPartsRuns) {
  MeshData twoRuns = MakeBox({});
  // A plain box has 6 × 2 × 3 = 36 indices, split here into two halves.
  twoRuns.submeshes = {{0, 18}, {18, 18}};
  const MeshData ball = MakeSphere({0.5f, 8, 4});
  const std::vector<MeshPart> parts{{ball}, {twoRuns}};
  const MeshData merged = MergeMeshes(parts, MergeSubMeshes::PerPart);
  // The ball adds one run and the box its two. Box runs shift by the ball's index count, so the
  // one starting at 18 moves to ballCount + 18.
  ASSERT_EQ(merged.submeshes.size(), 3u);
  const uint32_t ballCount = static_cast<uint32_t>(ball.indices.size());
  EXPECT_EQ(merged.submeshes[0].indexStart, 0u);
  EXPECT_EQ(merged.submeshes[0].indexCount, ballCount);
  EXPECT_EQ(merged.submeshes[1].indexStart, ballCount);
  EXPECT_EQ(merged.submeshes[2].indexStart, ballCount + 18);
  EXPECT_EQ(merged.submeshes[2].indexCount, 18u);
}

}  // namespace
}  // namespace vindra
