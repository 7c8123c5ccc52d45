// Text in the world: glyphs centred on the object, sized in world units, redone when the text
// changes.
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/ui/TextMesh.h"
#include "support/EngineFixture.h"

namespace vindra::test {
namespace {

using TextMeshTest = EngineFixture;

TEST_F(TextMeshTest, GlyphsAreCentredOnTheObjectAndSizedInWorldUnits) {
  GameObject* label = GameObject::Create("Label");
  label->transform().SetPosition({2, 1, 3});
  auto* text = label->AddComponent<TextMesh>();
  text->text = "15";
  text->characterSize = 0.5f;
  const Bounds two = text->WorldBounds();
  EXPECT_NEAR(glm::distance(two.center, vec3(2, 1, 3)), 0, 1e-4f);
  EXPECT_GT(two.size().y, 0.25f);
  EXPECT_LT(two.size().y, 0.5f) << "a digit is shorter than its em";
  EXPECT_EQ(two.size().z, 0.0f) << "flat on the local x/y plane";

  text->text = "1";
  EXPECT_LT(text->WorldBounds().size().x, two.size().x * 0.6f);
  text->text = "15";
  text->characterSize = 1;
  EXPECT_NEAR(text->WorldBounds().size().y, 2 * two.size().y, 1e-3f);
  text->text.clear();
  EXPECT_EQ(text->WorldBounds().size(), vec3(0));
}

}  // namespace
}  // namespace vindra::test
