// What the canvases hand the renderer: fill and slice geometry, group alpha in vertex colours,
// batch merging and splitting, clips, canvas order and crisp text.
#include <gtest/gtest.h>

#include "engine/graphics/GpuResources.h"
#include "engine/render/RecordingBackend.h"
#include "engine/ui/CanvasBatcher.h"
#include "engine/ui/CanvasGroup.h"
#include "engine/ui/RectMask2D.h"
#include "engine/ui/Text.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

class BatchTest : public UiTest {
 protected:
  std::vector<UiBatch> Build() {
    std::vector<UiBatch> out;
    BuildCanvasBatches(out, gpu);
    return out;
  }
  static Rect Extent(const UiBatch& batch) {
    vec2 lo(1e9f), hi(-1e9f);
    for (const UiVertex& v : batch.vertices) lo = glm::min(lo, v.position), hi = glm::max(hi, v.position);
    return {lo.x, lo.y, hi.x - lo.x, hi.y - lo.y};
  }

  // Each glyph quad is as many pixels wide as its atlas texels: no resampling blur.
  void ExpectTexelForPixel(const UiBatch& text) const {
    const float atlasWidth = static_cast<float>(backend.TextureSize(text.texture).x);
    for (size_t q = 0; q + 3 < text.vertices.size(); q += 4) {
      const UiVertex &lo = text.vertices[q], &hi = text.vertices[q + 2];
      EXPECT_NEAR(hi.position.x - lo.position.x, (hi.uv.x - lo.uv.x) * atlasWidth, 1e-3f);
    }
  }

  RecordingBackend backend;
  GpuResources gpu{backend};
};

struct FillCase {
  const char* name;
  FillMethod method;
  int origin;
  bool clockwise;
  float amount;
  size_t vertices;
  Rect extent;  // of a 200 × 100 image at (100, 100)
};

class FillTest : public BatchTest, public ::testing::WithParamInterface<FillCase> {};

TEST_P(FillTest, FillCoversTheUncoveredPartOnly) {
  const FillCase& c = GetParam();
  UiImage* bar = Widget("bar", {200, 150}, {200, 100});
  bar->type = UiImage::Type::Filled;
  bar->fillMethod = c.method;
  bar->fillOrigin = c.origin;
  bar->fillClockwise = c.clockwise;
  bar->fillAmount = c.amount;
  const std::vector<UiBatch> batches = Build();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].vertices.size(), c.vertices);
  EXPECT_TRUE(RectNear(Extent(batches[0]), c.extent));
  for (const UiVertex& v : batches[0].vertices)  // the texture follows the shape
    EXPECT_LT(glm::distance(v.uv, (v.position - vec2(100)) / vec2(200, 100)), 1e-4f);
}

INSTANTIATE_TEST_SUITE_P(
    Fills, FillTest,
    ::testing::Values(FillCase{"HorizontalHalf", FillMethod::Horizontal, 0, true, 0.5f, 4, {100, 100, 100, 100}},
                      FillCase{"HorizontalFromRight", FillMethod::Horizontal, 1, true, 0.25f, 4, {250, 100, 50, 100}},
                      FillCase{"VerticalFromTop", FillMethod::Vertical, 1, true, 0.5f, 4, {100, 150, 200, 50}},
                      FillCase{"RadialQuarterFromBottom", FillMethod::Radial360, 0, true, 0.25f, 4, {100, 100, 100, 50}},
                      FillCase{"RadialQuarterAnticlockwise", FillMethod::Radial360, 0, false, 0.25f, 4,
                               {200, 100, 100, 50}},
                      FillCase{"RadialEighthFromTop", FillMethod::Radial360, 2, true, 0.125f, 3, {200, 150, 100, 50}},
                      FillCase{"RadialFull", FillMethod::Radial360, 3, true, 1.0f, 7, {100, 100, 200, 100}}),
    [](const ::testing::TestParamInfo<FillCase>& info) { return info.param.name; });

TEST_F(BatchTest, EmptyFillDrawsNothing) {
  UiImage* bar = Widget("bar", {200, 150}, {200, 100});
  bar->type = UiImage::Type::Filled;
  bar->fillAmount = 0;
  EXPECT_TRUE(Build().empty());
}

TEST_F(BatchTest, FilledRoundedBarIsItsSliceCutAtTheFillLine) {
  UiImage* bar = Widget("bar", {300, 100}, {400, 40});
  bar->SetSprite(UiSprites::RoundedRect(8));  // border 9 on a 20-pixel sprite
  bar->type = UiImage::Type::Filled;
  bar->fillMethod = FillMethod::Horizontal;
  bar->fillAmount = 0.5f;
  const std::vector<UiBatch> batches = Build();
  ASSERT_EQ(batches.size(), 2u);  // the solid slices, then the corners
  EXPECT_EQ(batches[0].vertices.size() + batches[1].vertices.size(), 6u * 4);  // the right-hand column is cut away
  EXPECT_EQ(batches[1].vertices.size(), 2u * 4);
  EXPECT_TRUE(RectNear(Extent(batches[0]), Rect{100, 80, 200, 40}));
  const UiVertex& cornerTop = batches[1].vertices[2];  // the start corner is whole
  EXPECT_EQ(cornerTop.position, vec2(109, 89));
  EXPECT_EQ(cornerTop.uv, vec2(0.45f));
  const UiVertex& fillEnd = batches[0].vertices[2];  // the far side of the cut bottom slice
  EXPECT_EQ(fillEnd.position, vec2(300, 89));
  EXPECT_NEAR(fillEnd.uv.x, 0.5f, 1e-5f);
}

// A rounded panel's middle and sides are solid white: they go first, in a batch with no texture,
// and only the corners read the sprite.
TEST_F(BatchTest, SlicedKeepsCornersAndShrinksThemInSmallRects) {
  UiImage* panel = Widget("panel", {300, 300}, {200, 100});
  panel->SetSprite(UiSprites::RoundedRect(24));  // border 25 on a 52-pixel sprite
  ASSERT_EQ(panel->type, UiImage::Type::Sliced);
  std::vector<UiBatch> batches = Build();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_FALSE(batches[0].texture);
  EXPECT_EQ(batches[0].vertices.size(), 5u * 4);
  EXPECT_TRUE(RectNear(Extent(batches[0]), Rect{200, 250, 200, 100}));
  EXPECT_TRUE(batches[1].texture);
  EXPECT_EQ(batches[1].vertices.size(), 4u * 4);
  EXPECT_EQ(batches[1].vertices[2].position, vec2(225, 275));  // top right of the bottom-left corner
  EXPECT_NEAR(batches[1].vertices[2].uv.x, 25.0f / 52, 1e-5f);

  panel->GetComponent<RectTransform>()->sizeDelta = {200, 30};  // shorter than two borders
  batches = Build();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].vertices.size(), 2u * 4);  // the middle row is gone: two sides are left
  EXPECT_EQ(batches[1].vertices.size(), 4u * 4);
  EXPECT_EQ(batches[1].vertices[2].position, vec2(225, 300));
}

// A shadow fades along its sides, so only its middle is drawn without the texture.
TEST_F(BatchTest, SoftShadowDrawsOnlyItsMiddleWithoutTheTexture) {
  UiImage* shadow = Widget("shadow", {300, 300}, {200, 100});
  shadow->SetSprite(UiSprites::SoftShadow(12, 8));
  const std::vector<UiBatch> batches = Build();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_FALSE(batches[0].texture);
  EXPECT_EQ(batches[0].vertices.size(), 4u);
  EXPECT_EQ(batches[1].vertices.size(), 8u * 4);
}

TEST_F(BatchTest, GroupAlphaMultipliesDownIntoVertexColours) {
  RectTransform* view = CreateRect("view", canvas->transform());
  view->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  RectTransform* inner = CreateRect("inner", view->transform());
  inner->gameObject().AddComponent<CanvasGroup>()->alpha = 0.5f;
  UiImage* image = Widget("image", {0, 0}, {10, 10}, &inner->transform());
  image->color = {1, 0.5f, 0.25f, 0.8f};
  const std::vector<UiBatch> batches = Build();
  ASSERT_EQ(batches.size(), 1u);
  EXPECT_EQ(batches[0].vertices[0].color, Color(1, 0.5f, 0.25f, 0.2f));

  view->GetComponent<CanvasGroup>()->alpha = 0;
  EXPECT_TRUE(Build().empty());
}

TEST_F(BatchTest, BatchesSplitOnTextureTextAndClipAndMergeOtherwise) {
  const UiSprite round = UiSprites::Circle();
  for (int i = 0; i < 3; ++i) Widget("button", {100 + 150 * i, 100}, {60, 60})->SetSprite(round);
  auto* label = Widget<Text>("label", {360, 300}, {300, 60});
  label->text = "Play";
  Widget("plain", {360, 400}, {100, 100});
  RectTransform* viewport = Place(CreateRect("viewport", canvas->transform()), {360, 700}, {200, 200});
  viewport->gameObject().AddComponent<RectMask2D>();
  Widget("clipped", {100, 100}, {300, 50}, &viewport->transform());

  const std::vector<UiBatch> batches = Build();
  ASSERT_EQ(batches.size(), 4u);
  EXPECT_EQ(batches[0].indices.size(), 3u * 6);  // three round buttons in one batch
  EXPECT_TRUE(batches[1].text);
  EXPECT_EQ(batches[1].vertices.size(), 4u * 4);  // a quad per glyph
  EXPECT_FALSE(batches[2].texture);
  EXPECT_EQ(batches[2].clipSize, ivec2(0));
  EXPECT_EQ(batches[3].clipOrigin, ivec2(260, 600));
  EXPECT_EQ(batches[3].clipSize, ivec2(200, 200));
}

// Graphics join an earlier batch of their kind only over what they do not overlap, so the picture
// stays the one drawn in order.
TEST_F(BatchTest, LaterGraphicsJoinAnEarlierBatchUnlessSomethingBetweenOverlapsThem) {
  const UiSprite round = UiSprites::Circle();
  Widget("left", {100, 100}, {60, 60})->SetSprite(round);
  Widget("badge", {120, 120}, {30, 30})->SetSprite(UiSprites::Checkmark());  // on the left circle
  Widget("right", {300, 100}, {60, 60})->SetSprite(round);                   // clear of the badge
  std::vector<UiBatch> batches = Build();
  ASSERT_EQ(batches.size(), 2u);
  EXPECT_EQ(batches[0].vertices.size(), 2u * 4);  // both circles
  EXPECT_EQ(batches[1].vertices.size(), 4u);

  Widget("over", {125, 125}, {60, 60})->SetSprite(round);  // over the badge: it must come after it
  batches = Build();
  ASSERT_EQ(batches.size(), 3u);
  EXPECT_EQ(batches[2].vertices.size(), 4u);
  EXPECT_EQ(batches[2].texture, batches[0].texture);
}

TEST_F(BatchTest, CanvasesDrawBySortingOrder) {
  Canvas* front = CreateCanvas("front", 1);
  Widget("top", {10, 10}, {10, 10}, &front->transform())->color = Colors::red;
  Widget("bottom", {10, 10}, {10, 10})->color = Colors::blue;
  const std::vector<UiBatch> batches = Build();
  ASSERT_EQ(batches.size(), 1u);  // untextured quads merge across canvases
  EXPECT_EQ(batches[0].vertices.front().color, Colors::blue);
  EXPECT_EQ(batches[0].vertices.back().color, Colors::red);
}

TEST_F(BatchTest, TextAtItsBakedSizeLandsOnWholePixels) {
  auto* label = Widget<Text>("label", {360.3f, 640.7f}, {400, 100});
  label->text = "Loading 10%";
  label->fontSize = 32;
  label->alignment = TextAnchor::MiddleCenter;
  std::vector<UiBatch> batches = Build();
  ASSERT_EQ(batches.size(), 1u);
  ExpectTexelForPixel(batches[0]);
  for (const UiVertex& v : batches[0].vertices) EXPECT_EQ(v.position, glm::round(v.position));

  engine->screen.width = 1440;  // twice the reference: 64 pixels per em, from another atlas
  engine->screen.height = 2560;
  const TextureHandle atlas32 = batches[0].texture;
  batches = Build();
  EXPECT_NE(batches[0].texture, atlas32);
  ExpectTexelForPixel(batches[0]);
  EXPECT_NEAR(Extent(batches[0]).center().x, 720.6f, 4);
}

}  // namespace
}  // namespace vindra::test
