// The painting kit's canvas and its change counter: strokes reach the renderer's texture once a
// frame, Replace puts the configured content back, and the counter reads against its target.
#include <gtest/gtest.h>

#include "engine/core/Objects.h"
#include "engine/graphics/ChangeCounter.h"
#include "engine/graphics/MeshFilter.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/PaintableTexture.h"
#include "support/EngineFixture.h"

namespace vindra {
namespace {

// Tests one object that carries a renderer, a 32 x 32 canvas of fog and a counter pointed at that
// canvas. Strokes change the canvas at once and the counter reads them straight away, while the
// texture on the renderer receives them at the end of the frame. So the tests read the counter
// directly but step a frame before they look at texture pixels.
class PaintableTextureTest : public test::EngineFixture {
 protected:
  void SetUp() override {
    EngineFixture::SetUp();
    GameObject* pane = GameObject::Create("Pane");
    pane->AddComponent<MeshFilter>();
    renderer = pane->AddComponent<MeshRenderer>();
    renderer->SetSharedMaterial(Material::Make("Fog", Colors::white, ShaderKind::Unlit));
    paintable = pane->AddComponent<PaintableTexture>();
    paintable->SetContent(Image(32, 32, kFog), "fog");
    counter = pane->AddComponent<ChangeCounter>();
    counter->paintableTexture = paintable;
  }
  Color TexturePixel(int x, int y) const { return paintable->GetTexture()->GetImage().GetPixel(x, y); }

  const Color kFog = Color(0.9f, 0.9f, 1, 1);
  Brush wipe{.radius = 40, .opacity = 1, .mode = BrushMode::Erase};
  MeshRenderer* renderer = nullptr;
  PaintableTexture* paintable = nullptr;
  ChangeCounter* counter = nullptr;
};

TEST_F(PaintableTextureTest, TheFramesStrokesReachTheRenderersTextureOnce) {
  EXPECT_EQ(renderer->GetMaterial().mainTexture, paintable->GetTexture());
  // The version rises with each upload, so two strokes in one frame may raise it by one only.
  const uint64_t version = paintable->GetTexture()->Version();
  paintable->Stamp({0.1f, 0.1f}, {.radius = 2, .opacity = 1, .mode = BrushMode::Erase});
  paintable->Stroke({0.2f, 0.5f}, {0.8f, 0.5f}, {.radius = 2, .opacity = 1, .mode = BrushMode::Erase});
  EXPECT_EQ(TexturePixel(16, 16).a, 1) << "the texture changes after the frame's updates";
  Frames(1);
  EXPECT_EQ(paintable->GetTexture()->Version(), version + 1);
  EXPECT_EQ(TexturePixel(16, 16).a, 0);
  EXPECT_EQ(TexturePixel(3, 3).a, 0);
  Frames(1);
  EXPECT_EQ(paintable->GetTexture()->Version(), version + 1) << "no stroke, no upload";
}

TEST_F(PaintableTextureTest, ReplacePutsTheContentBackAndTheCounterReadsAgainstItsTarget) {
  EXPECT_FLOAT_EQ(counter->Ratio(), 1);
  // The stroke runs along y = 8 with radius 8 and wipes about rows 0 to 15 of 32, so roughly half
  // of the fog is left.
  paintable->Stroke({0.0f, 0.25f}, {1.0f, 0.25f}, {.radius = 8, .opacity = 1, .mode = BrushMode::Erase});
  const float left = counter->Ratio();
  EXPECT_GT(left, 0.3f);
  EXPECT_LT(left, 0.7f);
  counter->target = ChangeCounter::Target::Painted;
  // The canvas is unchanged, and the two targets are complements that add up to 1.
  EXPECT_FLOAT_EQ(counter->Ratio(), 1 - left);
  counter->target = ChangeCounter::Target::Unpainted;
  // The corners are about 22.6 pixels from the centre, so a radius of 40 wipes the whole canvas.
  paintable->Stamp({0.5f, 0.5f}, wipe);
  EXPECT_EQ(counter->Ratio(), 0);
  paintable->Replace();
  Frames(1);
  EXPECT_FLOAT_EQ(counter->Ratio(), 1);
  EXPECT_EQ(TexturePixel(16, 16), paintable->GetTexture()->GetImage().GetPixel(0, 0));
  EXPECT_NEAR(TexturePixel(16, 16).a, 1, 1e-6f);
  paintable->Stamp({0.5f, 0.5f}, {.radius = 3, .opacity = 1, .mode = BrushMode::Erase});
  EXPECT_LT(counter->Ratio(), 1) << "the restored content paints again";
}

TEST_F(PaintableTextureTest, ACounterOverNothingPaintableReadsZero) {
  // Zero marks a pixel as not paintable. With none left to divide by, the ratio has to read 0, as
  // it does without a canvas.
  paintable->SetPaintableMask(std::vector<uint8_t>(32 * 32, 0));
  EXPECT_EQ(counter->Ratio(), 0);
  counter->paintableTexture = nullptr;
  EXPECT_EQ(counter->Ratio(), 0);
}

}  // namespace
}  // namespace vindra
