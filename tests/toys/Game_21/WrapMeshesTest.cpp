// The popped bubble is the same dome vertex for vertex, flattened, with its rim left on the film.
#include <gtest/gtest.h>

#include "toys/Game_21/WrapMeshes.h"

namespace vindra {
namespace {

TEST(WrapMeshesTest, ThePoppedShapeKeepsTheVerticesAndTheRimAndLiesLow) {
  const game21::WrapBubbleMeshes meshes = game21::MakeWrapBubble();
  const std::vector<vec3>& whole = meshes.whole->Vertices();
  const std::vector<vec3>& popped = meshes.popped->Vertices();
  ASSERT_EQ(whole.size(), popped.size());
  float top = 0, flatTop = 0;
  for (size_t i = 0; i < whole.size(); ++i) {
    EXPECT_EQ(vec2(whole[i]), vec2(popped[i])) << "vertex " << i << " only sinks";
    if (glm::length(vec2(whole[i])) > 0.999f) {
      EXPECT_NEAR(popped[i].z, whole[i].z, 1e-6f) << "the rim stays";
    }
    top = std::max(top, whole[i].z);
    flatTop = std::max(flatTop, popped[i].z);
  }
  EXPECT_LT(flatTop, top * 0.35f);
  EXPECT_GE(flatTop, 0);
}

}  // namespace
}  // namespace vindra
