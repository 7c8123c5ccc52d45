// A small offscreen target with a GL back-end, run once per GL flavour, and pixel checks.
#pragma once

#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "engine/core/Log.h"
#include "engine/render/GlBackend.h"
#include "engine/render/OffscreenContext.h"
#include "tests/render/TestShapes.h"

namespace vindra::test {

// Renders frames into a 64×64 offscreen target and compares the pixels read back with expected
// colours. SetUp makes the context first because the back-end builds its shaders in it, and
// TearDown releases the two in reverse order. A test describes a frame with OneCamera or UiOnly,
// passes it to Render and probes the returned image. This blue is the default clear colour, so a
// pixel that nothing covered is easy to tell from a drawn one.
inline constexpr Color kBackground{0, 0, 1, 1};

// Compares channel by channel, alpha included. The default tolerance is three steps of an 8-bit
// channel, so 0.5 stored as 128/255, about 0.502, still passes.
inline ::testing::AssertionResult ColorNear(const Color& actual, const Color& expected, float tolerance = 3.0f / 255) {
  if (glm::all(glm::lessThanEqual(glm::abs(actual - expected), Color(tolerance)))) return ::testing::AssertionSuccess();
  return ::testing::AssertionFailure() << "colour (" << actual.r << ", " << actual.g << ", " << actual.b << ", "
                                       << actual.a << "), expected (" << expected.r << ", " << expected.g << ", "
                                       << expected.b << ", " << expected.a << ")";
}

class GlTest : public ::testing::TestWithParam<OffscreenApi> {
 protected:
  static constexpr int kSize = 64;

  void SetUp() override {
    GlobalLog().SetEcho(false);
    // The log is global, so messages from an earlier test would otherwise trip the GL error check
    // in TearDown.
    GlobalLog().Clear();
    context = OffscreenContext::Create({kSize, kSize}, GetParam());
    if (!context) GTEST_SKIP() << "EGL gives no offscreen context on this machine";
    backend = GlBackend::Create();
    ASSERT_TRUE(backend) << "shaders do not build on " << context->Name();
  }

  void TearDown() override {
    // TearDown also runs after a skipped or failed SetUp, when there may be no back-end.
    if (backend) {
      EXPECT_FALSE(GlobalLog().Contains("GL error"));
    }
    // The back-end goes first, while the context that owns its GL objects still exists.
    backend.reset();
    context.reset();
  }

  Image Render(const FrameDesc& frame) {
    backend->Render(frame);
    Image image;
    // ASSERT_TRUE would not compile here, as it needs a function returning void; after a failed
    // read the test goes on with the image as it is.
    EXPECT_TRUE(backend->ReadPixels(image));
    return image;
  }

  FrameDesc OneCamera(std::vector<DrawItem> items, Color background = kBackground) const {
    FrameDesc frame;
    frame.size = {kSize, kSize};
    frame.cameras.push_back(OrthoCamera(background));
    frame.cameras[0].items = std::move(items);
    return frame;
  }

  FrameDesc UiOnly(std::vector<UiBatch> batches) const {
    FrameDesc frame = OneCamera({});
    frame.ui = std::move(batches);
    return frame;
  }

  static Color Centre(const Image& image) { return image.GetPixel(image.width / 2, image.height / 2); }

  std::unique_ptr<OffscreenContext> context;
  std::unique_ptr<GlBackend> backend;
};

inline std::string ApiName(const ::testing::TestParamInfo<OffscreenApi>& info) {
  return info.param == OffscreenApi::Gles30 ? "Gles30" : "Core33";
}

// Every GL test runs on ES 3.0 (phones, browsers) and on 3.3 core (what the window asks for).
inline const auto kGlApis = ::testing::Values(OffscreenApi::Gles30, OffscreenApi::DesktopCore33);

}  // namespace vindra::test
