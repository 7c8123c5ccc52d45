// Every run registers, before it boots, the shell's sounds, the Kit's and its toys' own.
#include <gtest/gtest.h>

#include "engine/audio/ClipCache.h"
#include "engine/core/Log.h"
#include "support/ToyScenario.h"
#include "toys/Sandbox/SandboxScene.h"

namespace vindra {
namespace {

std::vector<float> Hum() { return std::vector<float>(441, 0.25f); }

class AppSoundsTest : public test::ToyScenario {};

TEST_F(AppSoundsTest, ARunCanPlayTheShellsTheKitsAndItsToysOwnClips) {
  BootShell({{{"TestToy", "Test Toy", Hex(0xa8e6cf), nullptr}, BuildSandboxScene, {{"test_toy_hum", false, Hum}}}});
  for (const char* name : {"bubble_pop", "knife_slice", "xylo_C5", "squish_loop", "test_toy_hum"}) {
    EXPECT_GT(Clips::Get(name)->FrameCount(), 0u) << name;
  }
  EXPECT_EQ(Clips::Get("test_toy_hum")->samples, Hum());
  EXPECT_EQ(GlobalLog().Count("Audio: unknown clip"), 0u);
}

}  // namespace
}  // namespace vindra
