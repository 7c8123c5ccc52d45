// The headless back-end's bookkeeping: resource counts and sizes, and per-frame statistics.
#include <gtest/gtest.h>

#include "engine/render/RecordingBackend.h"
#include "tests/render/TestShapes.h"

namespace vindra::test {
namespace {

// Drives the back-end that draws nothing and checks what it remembers. Create, update and destroy
// calls change the recorded sizes behind a handle, while Render replaces the statistics of the
// previous frame. The expected numbers follow from the shapes in TestShapes.h, so a change to Box,
// Quad or UiRect changes them too.
TEST(RecordingBackend, KeepsMeshAndTextureSizesUntilDestroyed) {
  RecordingBackend backend;
  MeshHandle box = backend.CreateMesh(Box(), true);
  TextureHandle texture = backend.CreateTexture(Image(4, 2), {});
  ASSERT_NE(backend.FindMesh(box), nullptr);
  // Box has six faces of 4 vertices and 6 indices each: 24 and 36.
  EXPECT_EQ(backend.FindMesh(box)->vertexCount, 24u);
  EXPECT_EQ(backend.FindMesh(box)->indexCount, 36u);
  EXPECT_TRUE(backend.FindMesh(box)->dynamic);
  EXPECT_EQ(backend.TextureSize(texture), ivec2(4, 2));

  backend.UpdateTexture(texture, Image(8, 8));
  EXPECT_EQ(backend.TextureSize(texture), ivec2(8, 8));
  backend.DestroyMesh(box);
  backend.DestroyTexture(texture);
  EXPECT_EQ(backend.MeshCount(), 0u);
  EXPECT_EQ(backend.TextureCount(), 0u);
  // A destroyed handle may still be looked up; it gives null for a mesh and a zero size for a
  // texture.
  EXPECT_EQ(backend.FindMesh(box), nullptr);
  EXPECT_EQ(backend.TextureSize(texture), ivec2(0));
}

TEST(RecordingBackend, VertexOnlyUpdateKeepsTheIndices) {
  RecordingBackend backend;
  MeshHandle mesh = backend.CreateMesh(Quad(), true);
  MeshData grown = Box();
  // The box's 36 indices are in the data but must be ignored, leaving 24 vertices with the quad's
  // 6 indices until an update passes true.
  backend.UpdateMesh(mesh, grown, false);
  EXPECT_EQ(backend.FindMesh(mesh)->vertexCount, 24u);
  EXPECT_EQ(backend.FindMesh(mesh)->indexCount, 6u);
  backend.UpdateMesh(mesh, grown, true);
  EXPECT_EQ(backend.FindMesh(mesh)->indexCount, 36u);
}

TEST(RecordingBackend, RecordsTheStatisticsOfTheLastFrame) {
  RecordingBackend backend;
  MeshData split = Box();  // 12 triangles, split 2 + 10
  split.submeshes = {{0, 6}, {6, 30}};
  MeshHandle box = backend.CreateMesh(split, false);
  MeshHandle quad = backend.CreateMesh(Quad(), false);

  FrameDesc frame;
  frame.cameras.resize(2);
  DrawItem second = Item(box, vec3(0));
  second.submesh = 1;
  // The first item leaves its submesh at the default and counts as the first range, so the two box
  // items together cover the whole box once.
  frame.cameras[0].items = {Item(box, vec3(0)), second,
                            Item(quad, vec3(0), Material(ShaderKind::Unlit, Colors::white, BlendMode::Alpha))};
  frame.cameras[1].items = {Item(quad, vec3(0), Material(ShaderKind::Unlit, Colors::white, BlendMode::Additive))};
  frame.ui = {UiRect({0, 0}, {10, 10}, Colors::white), UiRect({0, 0}, {10, 10}, Colors::white)};
  backend.Render(frame);

  const FrameStats& stats = backend.LastFrame();
  EXPECT_EQ(stats.cameras, 2);
  EXPECT_EQ(stats.drawItems, 4);
  // Alpha and Additive both count as transparent, one in each camera.
  EXPECT_EQ(stats.transparentItems, 2);
  EXPECT_EQ(stats.uiBatches, 2);
  // In item order: 6 / 3 and 30 / 3 for the box ranges, 2 for each quad, then 2 for each of the
  // two UI rectangles.
  EXPECT_EQ(stats.triangles, 2u + 10u + 2u + 2u + 4u);
  EXPECT_EQ(backend.FramesRendered(), 1);

  // An empty frame must bring the counts back to zero, which shows that they are not summed over
  // frames.
  backend.Render(FrameDesc{});
  EXPECT_EQ(backend.LastFrame().drawItems, 0);
  EXPECT_EQ(backend.LastFrame().triangles, 0u);
}

TEST(RecordingBackend, KeepsNoPixels) {
  RecordingBackend backend;
  backend.Render(FrameDesc{});
  Image image;
  EXPECT_FALSE(backend.ReadPixels(image));
}

}  // namespace
}  // namespace vindra::test
