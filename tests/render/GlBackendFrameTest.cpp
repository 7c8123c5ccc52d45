// Resource updates and frame structure on the GL back-end: dynamic meshes, submeshes, textures, viewports.
#include "tests/render/GlTestFixture.h"

namespace vindra::test {
namespace {

using GlFrame = GlTest;

// These tests draw small scenes through the GL back-end and probe single pixels to see which
// geometry, texture or clear reached them. The update tests render the same FrameDesc again after
// changing a resource, so a new colour has to arrive through an unchanged handle. This helper
// splits the quad's six indices into two ranges of start and count, 0 to 2 and 3 to 5, so each
// triangle can be drawn alone.
MeshData TwoTriangleQuad(Color color) {
  MeshData data = Quad(2.0f, color);
  data.submeshes = {{0, 3}, {3, 3}};
  return data;
}

// The quad's first triangle covers the top-left half of the view, the second the bottom-right.
constexpr ivec2 kTopLeft{8, 56}, kBottomRight{56, 8};

TEST_P(GlFrame, DynamicMeshTakesNewVerticesAndIndices) {
  // A side of 2 fills the view of OrthoCamera, which spans -1 to 1, so both probe pixels start out
  // covered.
  MeshData data = Quad(2.0f, Colors::red);
  MeshHandle mesh = backend->CreateMesh(data, true);
  FrameDesc frame = OneCamera({Item(mesh, {0, 0, 0}, Material(ShaderKind::Unlit, Colors::white))});
  EXPECT_TRUE(ColorNear(Render(frame).GetPixel(kBottomRight.x, kBottomRight.y), Colors::red));

  data.colors.assign(4, Colors::green);
  backend->UpdateMesh(mesh, data, false);
  EXPECT_TRUE(ColorNear(Render(frame).GetPixel(kBottomRight.x, kBottomRight.y), Colors::green));

  // Indices 0, 1, 2 remain, the triangle through the lower-left, upper-left and upper-right
  // corners. The vertices stay, so only the shorter index list can uncover the bottom-right pixel.
  data.indices.resize(3);
  backend->UpdateMesh(mesh, data, true);
  Image image = Render(frame);
  EXPECT_TRUE(ColorNear(image.GetPixel(kTopLeft.x, kTopLeft.y), Colors::green));
  EXPECT_TRUE(ColorNear(image.GetPixel(kBottomRight.x, kBottomRight.y), kBackground));
}

TEST_P(GlFrame, ItemDrawsOnlyItsSubmesh) {
  MeshHandle mesh = backend->CreateMesh(TwoTriangleQuad(Colors::white), false);
  DrawItem second = Item(mesh, {0, 0, 0}, Material(ShaderKind::Unlit, Colors::red));
  // Submesh 1 starts at index 3 and joins corners 0, 2 and 3, the bottom-right half.
  second.submesh = 1;
  Image image = Render(OneCamera({second}));
  EXPECT_TRUE(ColorNear(image.GetPixel(kTopLeft.x, kTopLeft.y), kBackground));
  EXPECT_TRUE(ColorNear(image.GetPixel(kBottomRight.x, kBottomRight.y), Colors::red));
}

TEST_P(GlFrame, UpdatedTextureIsSampled) {
  TextureHandle texture = backend->CreateTexture(Image(4, 4, Colors::red), {});
  MeshHandle quad = backend->CreateMesh(Quad(2.0f), false);
  MaterialState material = Material(ShaderKind::Unlit, Colors::white);
  material.texture = texture;
  FrameDesc frame = OneCamera({Item(quad, {0, 0, 0}, material)});
  EXPECT_TRUE(ColorNear(Centre(Render(frame)), Colors::red));
  // The size changes from 4×4 to 8×2 along with the colour, so the update has to cope with new
  // dimensions under the same handle.
  backend->UpdateTexture(texture, Image(8, 2, Colors::green));
  EXPECT_TRUE(ColorNear(Centre(Render(frame)), Colors::green));
  // The frame still holds the handle after this, and the draw must neither fail nor show the old
  // green.
  backend->DestroyTexture(texture);
  EXPECT_TRUE(ColorNear(Centre(Render(frame)), Colors::white)) << "a destroyed texture samples as white";
}

// A second camera on the right half clears only its viewport, or nothing at all.
TEST_P(GlFrame, CameraClearsOnlyItsViewport) {
  for (bool clearColor : {true, false}) {
    FrameDesc frame = OneCamera({});
    CameraPass right = OrthoCamera(Colors::red);
    right.viewportOrigin = {kSize / 2, 0};
    right.viewportSize = {kSize / 2, kSize};
    // Without the colour clear, the right half keeps the blue that the first camera laid over the
    // whole target, since the second camera has no items to draw.
    right.clearColor = clearColor;
    frame.cameras.push_back(right);
    Image image = Render(frame);
    EXPECT_TRUE(ColorNear(image.GetPixel(8, 32), kBackground)) << "clear " << clearColor;
    EXPECT_TRUE(ColorNear(image.GetPixel(56, 32), clearColor ? Colors::red : kBackground)) << "clear " << clearColor;
  }
}

TEST_P(GlFrame, ReadPixelsBeforeAnyFrameHasNothing) {
  Image image;
  EXPECT_FALSE(backend->ReadPixels(image));
}

INSTANTIATE_TEST_SUITE_P(Api, GlFrame, kGlApis, ApiName);

}  // namespace
}  // namespace vindra::test
