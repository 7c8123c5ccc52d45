// The board slab is one closed, consistently wound surface with a hole under every cell.
#include "toys/Game_63/PopBoardMesh.h"

#include <gtest/gtest.h>

#include <map>
#include <tuple>

namespace vindra {
namespace {

using Key = std::tuple<long, long, long>;

// Positions closer than a hundred-thousandth are one point: tiles meet their neighbours and the
// frame at points computed from different centres.
Key Weld(const vec3& p) {
  return {std::lround(p.x * 1e5f), std::lround(p.y * 1e5f), std::lround(p.z * 1e5f)};
}

TEST(PopBoardMeshTest, IsClosedAndEveryEdgeRunsOnceEachWay) {
  PopBoardDef def;
  def.cells = {3, 2};
  const MeshData mesh = MakePopBoard(def);
  ASSERT_EQ(mesh.DescribeProblem(), "");
  std::map<std::pair<Key, Key>, int> directed;
  for (size_t t = 0; t < mesh.indices.size(); t += 3)
    for (int e = 0; e < 3; ++e) {
      const Key a = Weld(mesh.vertices[mesh.indices[t + e]]), b = Weld(mesh.vertices[mesh.indices[t + (e + 1) % 3]]);
      if (a != b) ++directed[{a, b}];
    }
  for (const auto& [edge, count] : directed) {
    EXPECT_EQ(count, 1) << "an edge is used twice the same way: a face is wound against its neighbours";
    EXPECT_EQ(directed.count({edge.second, edge.first}), 1u) << "an open edge: the surface has a gap";
  }
}

TEST(PopBoardMeshTest, EveryHoleIsOpenThroughTheSlab) {
  PopBoardDef def;
  const MeshData mesh = MakePopBoard(def);
  for (int row = 0; row < def.cells.y; ++row)
    for (int column = 0; column < def.cells.x; ++column) {
      const vec2 hole = PopBoardHole(def, column, row);
      for (const vec3& v : mesh.vertices)
        ASSERT_GE(glm::distance(vec2(v), hole), def.holeRadius - 1e-4f) << "hole " << column << ", " << row;
    }
}

}  // namespace
}  // namespace vindra
