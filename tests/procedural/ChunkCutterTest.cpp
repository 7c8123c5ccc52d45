// Chunks cut ahead of time fill the hull, and each one's backward axis points out of it.
#include <gtest/gtest.h>

#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/ChunkCutter.h"

namespace vindra {
namespace {

TEST(ChunkCutterTest, ChunksFillTheHullAndFaceIntoIt) {
  const MeshData cube = MakeBox({vec3(2)});
  const std::vector<MeshChunk> chunks = CutIntoChunks(cube, {4, 7, 0.1f});
  ASSERT_GE(chunks.size(), 5u);
  float volume = 0;
  for (const MeshChunk& chunk : chunks) {
    volume += chunk.volume;
    const vec3 backward = chunk.rotation * vec3(0, 0, -1);
    EXPECT_GT(glm::dot(backward, chunk.position), 0) << "a push backwards moves it away from the middle";
    // Back in the mesh's space, the chunk's vertices lie inside the cube.
    for (const vec3& v : chunk.mesh.vertices) {
      const vec3 p = chunk.position + chunk.rotation * v;
      EXPECT_LE(std::abs(p.x), 1.0f + 1e-4f);
      EXPECT_LE(std::abs(p.y), 1.0f + 1e-4f);
      EXPECT_LE(std::abs(p.z), 1.0f + 1e-4f);
    }
  }
  EXPECT_NEAR(volume, 8.0f, 1e-3f);
  EXPECT_LT(chunks[0].hull.vertices.size(), chunks[0].mesh.vertices.size()) << "each corner once";
  EXPECT_EQ(chunks[0].hull.indices.size(), chunks[0].mesh.indices.size());
  const std::vector<MeshChunk> again = CutIntoChunks(cube, {4, 7, 0.1f});
  ASSERT_EQ(again.size(), chunks.size());
  EXPECT_EQ(again[0].mesh.vertices, chunks[0].mesh.vertices) << "the same seed, the same chunks";
  EXPECT_TRUE(CutIntoChunks(MeshData{}).empty());
}

}  // namespace
}  // namespace vindra
