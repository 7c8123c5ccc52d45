// Where a finger lands on an object named by its path, as the page's hook tells a browser test:
// a widget's centre, an object's bounds centre through the camera, nothing for what is not there.
#include <gtest/gtest.h>

#include "support/ToyScenario.h"
#include "toys/Sandbox/SandboxScene.h"

namespace vindra {
namespace {

class ScreenPointTest : public test::ToyScenario {};

TEST_F(ScreenPointTest, WidgetsAndObjectsHaveAPointOnScreenAndUnknownPathsNone) {
  ASSERT_TRUE(Open({{"TestToy", "Test Toy", Hex(0xa8e6cf), nullptr}, BuildSandboxScene}));
  const vec2 screen{Screen::Width(), Screen::Height()};
  for (const char* path : {"PlayView/btn_Home", "Crystal"}) {
    std::optional<vec2> point = Session().ScreenPointOf(path);
    ASSERT_TRUE(point) << path;
    EXPECT_TRUE(point->x > 0 && point->x < screen.x && point->y > 0 && point->y < screen.y) << path;
  }
  // The home button sits at the top left, y up from the bottom.
  EXPECT_LT(Session().ScreenPointOf("PlayView/btn_Home")->x, screen.x / 2);
  EXPECT_GT(Session().ScreenPointOf("PlayView/btn_Home")->y, screen.y / 2);
  EXPECT_FALSE(Session().ScreenPointOf("PlayView/btn_Nowhere"));
}

}  // namespace
}  // namespace vindra
