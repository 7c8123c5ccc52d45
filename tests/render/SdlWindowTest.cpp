// The SDL window on SDL's offscreen video driver: portrait size, a working GL context, events.
#include <SDL.h>
#include <gtest/gtest.h>

#include "engine/core/Log.h"
#include "engine/render/GlBackend.h"
#include "engine/render/SdlWindow.h"
#include "tests/render/GlTestFixture.h"

namespace vindra::test {
namespace {

// Mesa's EGL leaves allocations behind when SDL terminates its display, which the leak checker
// reports. Holding SDL video and its GL library for the whole process keeps the display alive.
void KeepSdlGlLoaded() {
  static bool loaded = SDL_InitSubSystem(SDL_INIT_VIDEO) == 0 && SDL_GL_LoadLibrary(nullptr) == 0;
  (void)loaded;
}

TEST(SdlWindow, OpensAPortraitWindowWhoseContextRenders) {
  SDL_SetHint(SDL_HINT_VIDEODRIVER, "offscreen");
  KeepSdlGlLoaded();
  auto window = SdlWindow::Create();
  if (!window) GTEST_SKIP() << "SDL has no offscreen video driver here";
  ivec2 size = window->DrawableSize();
  EXPECT_EQ(window->TargetSize(), size);
  EXPECT_NEAR(float(size.x) / size.y, 9.0f / 16.0f, 0.01f);
  EXPECT_FALSE(window->IsGles()) << "3.3 core comes first";

  auto backend = GlBackend::Create();
  ASSERT_TRUE(backend);
  FrameDesc frame;
  frame.size = size;
  frame.cameras.push_back(OrthoCamera(Colors::red));
  backend->Render(frame);
  Image image;
  ASSERT_TRUE(backend->ReadPixels(image));
  EXPECT_TRUE(ColorNear(image.GetPixel(size.x / 2, size.y / 2), Colors::red));

  window->SetTitle("Vindra 3D test");
  window->Present();
  std::vector<InputEvent> events;
  window->PollEvents(events);
  for (const InputEvent& e : events) EXPECT_NE(e.kind, InputEvent::Kind::Touch);
  backend.reset();
}

}  // namespace
}  // namespace vindra::test
