// A graphic's material: its main colour tints, and a gradient image blends "_Color" into
// "_Color2" across its rectangle, on rounded panels too.
#include <gtest/gtest.h>

#include "engine/ui/GradientImage.h"
#include "engine/ui/UiSprites.h"
#include "tests/ui/UiFixture.h"

namespace vindra::test {
namespace {

using MaterialShadingTest = UiTest;

// The graphic's colour and the material's main colour are multiplied channel by channel: green is
// 0.5 × 0.4 = 0.2. A later SetColor shows up in the next DrawColor, so the product must not be
// cached from the first call.
TEST_F(MaterialShadingTest, AMaterialsMainColourTintsTheGraphic) {
  UiImage* tile = Widget("Tile", {100, 100}, {50, 50});
  tile->color = {1, 0.5f, 1, 1};
  tile->material = Material::Make("Shade", {0.2f, 0.4f, 0.6f, 1});
  EXPECT_EQ(tile->DrawColor(), Color(0.2f, 0.2f, 0.6f, 1));
  tile->material->SetColor("_Color", {1, 1, 0, 1});
  EXPECT_EQ(tile->DrawColor(), Color(1, 0.5f, 0, 1));
}

// The strip runs from x = 100 to x = 500, so a vertex at x = 200 is a quarter of the way across
// and must be 0.75 red and 0.25 blue.
TEST_F(MaterialShadingTest, AGradientStripRunsFromColourToColour2LeftToRight) {
  auto* strip = Widget<GradientImage>("Strip", {300, 100}, {400, 40});
  strip->SetSprite(UiSprites::RoundedRect(20));
  strip->material = Material::Make("Gradient", {1, 0, 0, 1});
  strip->material->SetColor("_Color2", {0, 0, 1, 1});
  UiMesh mesh;
  strip->BuildMesh(mesh, strip->GetComponent<RectTransform>()->Frame());
  // An empty list would let the loop below pass without checking anything, so both parts of the
  // mesh must have vertices.
  ASSERT_FALSE(mesh.vertices.empty());
  ASSERT_FALSE(mesh.plain.vertices.empty()) << "the panel's solid middle";
  // The mesh keeps its vertices in two lists, and the blend must use the same span for both or the
  // colours would jump where the parts meet.
  for (const std::vector<UiVertex>* part : {&mesh.vertices, &mesh.plain.vertices})
    for (const UiVertex& v : *part) {
      const float t = (v.position.x - 100) / 400;
      EXPECT_NEAR(v.color.r, 1 - t, 1e-4f) << v.position.x;
      EXPECT_NEAR(v.color.b, t, 1e-4f) << v.position.x;
    }

  // Without a material there is nothing to blend, and the vertices fall back to the graphic's own
  // white.
  strip->material.reset();
  UiMesh plain;
  strip->BuildMesh(plain, strip->GetComponent<RectTransform>()->Frame());
  for (const UiVertex& v : plain.vertices) EXPECT_EQ(v.color, Colors::white);
}

}  // namespace
}  // namespace vindra::test
