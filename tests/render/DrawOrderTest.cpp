// The draw order of a camera pass: opaque near to far then by shader, transparent by order then far to near.
#include <gtest/gtest.h>

#include "engine/render/DrawOrder.h"
#include "tests/render/TestShapes.h"

namespace vindra::test {
namespace {

// DrawOrder splits a camera's items into an opaque and a transparent list, and these tests compare
// the item indices found there with the expected sequence. Items are placed along z only, and for
// the orthographic camera a larger z is farther away. Nothing is drawn, so no back-end is needed.
std::vector<uint32_t> Indices(const std::vector<DrawRef>& refs) {
  std::vector<uint32_t> indices;
  for (const DrawRef& ref : refs) indices.push_back(ref.index);
  return indices;
}

// The mesh handle is made up; sorting looks at depth, shader, blend mode and sorting order.
DrawItem At(float z, ShaderKind shader, BlendMode blend = BlendMode::Opaque, int sortingOrder = 0) {
  DrawItem item = Item(MeshHandle{1}, {0, 0, z}, Material(shader, Colors::white, blend));
  item.sortingOrder = sortingOrder;
  return item;
}

TEST(DrawOrder, ViewDepthIsDistanceAlongTheCameraForward) {
  CameraPass camera = PerspectiveCamera({0, 0, -5}, {0, 0, 0}, 60, 1);
  // From z = -5 to z = 1 is a depth of 6; the sideways offsets of 3 and 2 must not lengthen it.
  EXPECT_NEAR(ViewDepth(camera.view, glm::translate(mat4(1), vec3(3, 2, 1))), 6.0f, 1e-5f);
  CameraPass down = PerspectiveCamera({0, 10, 0}, {0, 0, 0}, 60, 1);
  EXPECT_NEAR(ViewDepth(down.view, mat4(1)), 10.0f, 1e-5f);
}

TEST(DrawOrder, OpaqueItemsSortNearToFarThenByShader) {
  CameraPass camera = OrthoCamera(Colors::white);
  camera.items = {At(3, ShaderKind::Lambert), At(1, ShaderKind::Standard), At(2, ShaderKind::Lambert),
                  At(0, ShaderKind::Unlit),   At(2, ShaderKind::Unlit),    At(2, ShaderKind::Lambert)};
  DrawOrder order;
  order.Build(camera);
  // Item 3 is at depth 0 and item 1 at 1. Three items tie at depth 2: Unlit item 4 goes before
  // Lambert items 2 and 5, which keep their submission order.
  EXPECT_EQ(Indices(order.Opaque()), (std::vector<uint32_t>{3, 1, 4, 2, 5, 0}));
  EXPECT_TRUE(order.Transparent().empty());
}

TEST(DrawOrder, TransparentItemsSortByOrderThenFarToNear) {
  CameraPass camera = OrthoCamera(Colors::white);
  camera.items = {At(1, ShaderKind::Unlit, BlendMode::Alpha),      At(5, ShaderKind::Unlit, BlendMode::Additive),
                  At(9, ShaderKind::Lambert, BlendMode::Opaque),   At(0, ShaderKind::Unlit, BlendMode::Alpha, -1),
                  At(5, ShaderKind::Standard, BlendMode::Alpha),   At(7, ShaderKind::Unlit, BlendMode::Alpha, 2)};
  DrawOrder order;
  order.Build(camera);
  // Sorting order outranks depth: item 3 (-1) comes first and item 5 (2) last, though it is the
  // farthest. Between them depths run 5, 5, 1.
  EXPECT_EQ(Indices(order.Transparent()), (std::vector<uint32_t>{3, 1, 4, 0, 5}));
  EXPECT_EQ(Indices(order.Opaque()), (std::vector<uint32_t>{2}));
}

TEST(DrawOrder, RebuildForgetsThePreviousCamera) {
  CameraPass camera = OrthoCamera(Colors::white);
  camera.items = {At(1, ShaderKind::Unlit), At(2, ShaderKind::Unlit, BlendMode::Alpha)};
  DrawOrder order;
  order.Build(camera);
  camera.items.pop_back();
  order.Build(camera);
  EXPECT_EQ(order.Opaque().size(), 1u);
  EXPECT_TRUE(order.Transparent().empty());
}

}  // namespace
}  // namespace vindra::test
