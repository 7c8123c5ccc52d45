// Packing of mesh vertices: present attributes are copied, missing ones take the defaults.
#include <gtest/gtest.h>

#include "engine/render/PackedVertex.h"

namespace vindra {
namespace {

// Packs separate attribute arrays into one array of vertices and checks every field, first with
// only positions given, then with all attributes. The output vector belongs to the caller and must
// end with one entry per position.
TEST(PackedVertex, MissingAttributesTakeTheDefaults) {
  MeshData data;
  data.vertices = {{1, 2, 3}, {4, 5, 6}};
  std::vector<PackedVertex> packed;
  PackVertices(data, packed);
  ASSERT_EQ(packed.size(), 2u);
  EXPECT_EQ(packed[1].position, vec3(4, 5, 6));
  EXPECT_EQ(packed[1].normal, VertexDefaults::normal);
  EXPECT_EQ(packed[1].uv, VertexDefaults::uv);
  EXPECT_EQ(packed[1].color, VertexDefaults::color);
}

TEST(PackedVertex, PresentAttributesAreCopied) {
  MeshData data;
  data.vertices = {{1, 2, 3}};
  data.normals = {{0, 1, 0}};
  data.uv = {{0.25f, 0.75f}};
  data.colors = {{0.1f, 0.2f, 0.3f, 0.4f}};
  // Five entries are already there for a mesh of one vertex, so PackVertices has to replace the
  // contents and not append.
  std::vector<PackedVertex> packed(5);
  PackVertices(data, packed);
  ASSERT_EQ(packed.size(), 1u);
  EXPECT_EQ(packed[0].normal, vec3(0, 1, 0));
  EXPECT_EQ(packed[0].uv, vec2(0.25f, 0.75f));
  EXPECT_EQ(packed[0].color, Color(0.1f, 0.2f, 0.3f, 0.4f));
}

}  // namespace
}  // namespace vindra
