// Writes a picture of the demo frame to /tmp/gl-preview.png; run by hand to look at the shading.
#include <gtest/gtest.h>

#include "engine/render/GlBackend.h"
#include "engine/render/OffscreenContext.h"
#include "tests/render/DemoFrame.h"

namespace vindra::test {
namespace {

TEST(Preview, DISABLED_WritesTheDemoFrame) {
  const ivec2 size{720, 1280};
  auto context = OffscreenContext::Create(size);
  if (!context) GTEST_SKIP() << "EGL gives no offscreen context on this machine";
  auto backend = GlBackend::Create();
  ASSERT_TRUE(backend);
  DemoMeshes meshes = CreateDemoMeshes(*backend);
  backend->Render(WithCanvas(PreviewCamera(meshes, size), meshes, size));
  Image image;
  ASSERT_TRUE(backend->ReadPixels(image));
  EXPECT_TRUE(WritePng(image, "/tmp/gl-preview.png"));
}

}  // namespace
}  // namespace vindra::test
