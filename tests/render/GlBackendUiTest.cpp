// Pixel results of the UI pass and the orientation of read pixels.
#include "tests/render/GlTestFixture.h"

namespace vindra::test {
namespace {

using GlUi = GlTest;

TEST_P(GlUi, BatchIsClippedToItsRectangle) {
  UiBatch clipped = UiRect({0, 0}, {kSize, kSize}, Colors::white);
  clipped.clipOrigin = {8, 8};
  clipped.clipSize = {16, 16};
  Image image = Render(UiOnly({clipped}));
  EXPECT_TRUE(ColorNear(image.GetPixel(12, 12), Colors::white));
  EXPECT_TRUE(ColorNear(image.GetPixel(4, 4), kBackground));
  EXPECT_TRUE(ColorNear(image.GetPixel(30, 12), kBackground));
}

TEST_P(GlUi, BatchesBlendInOrderOverTheCameras) {
  UiBatch below = UiRect({0, 0}, {kSize, kSize}, Colors::red);
  UiBatch above = UiRect({0, 0}, {kSize, kSize}, {0, 1, 0, 0.5f});
  EXPECT_TRUE(ColorNear(Centre(Render(UiOnly({below, above}))), {0.5f, 0.5f, 0, 1}));
}

// An atlas whose left texel is black and opaque and whose right texel is black and clear:
// text takes only the coverage, so it shows the vertex colour; an image shows the black.
TEST_P(GlUi, TextBatchTakesCoverageFromTheAtlasAlpha) {
  Image atlas(2, 1, Colors::black);
  atlas.SetPixel(1, 0, Colors::clear);
  TextureHandle texture = backend->CreateTexture(atlas, {false, false, false});
  for (bool text : {true, false}) {
    UiBatch batch = UiRect({0, 0}, {kSize, kSize}, {1, 1, 0, 1});
    batch.texture = texture;
    batch.text = text;
    Image image = Render(UiOnly({batch}));
    EXPECT_TRUE(ColorNear(image.GetPixel(16, 32), text ? Color{1, 1, 0, 1} : Colors::black)) << "text " << text;
    EXPECT_TRUE(ColorNear(image.GetPixel(48, 32), kBackground)) << "text " << text;
  }
}

// Image row 0 is the bottom of the frame, for UI pixels and for the world's +y alike.
TEST_P(GlUi, ReadPixelsPutsTheBottomRowFirst) {
  MeshHandle quad = backend->CreateMesh(Quad(0.5f), false);
  FrameDesc frame = OneCamera({Item(quad, {0, 0.6f, 0}, Material(ShaderKind::Unlit, Colors::green))});
  frame.ui.push_back(UiRect({0, 0}, {8, 8}, Colors::red));
  Image image = Render(frame);
  EXPECT_TRUE(ColorNear(image.GetPixel(2, 2), Colors::red));
  EXPECT_TRUE(ColorNear(image.GetPixel(2, kSize - 3), kBackground));
  EXPECT_TRUE(ColorNear(image.GetPixel(32, 51), Colors::green));
  EXPECT_TRUE(ColorNear(image.GetPixel(32, 12), kBackground));
}

INSTANTIATE_TEST_SUITE_P(Api, GlUi, kGlApis, ApiName);

}  // namespace
}  // namespace vindra::test
