// The shades of a drawn colour: equal steps of its strongest channel, and no shades on a tie.
#include <gtest/gtest.h>

#include "toys/Game_67/ShadeSteps.h"

namespace vindra {
namespace {

TEST(ShadeSteps, EightTilesOf210StepBy20DownTo70) {
  const auto shades = ShadeSteps::Of({60, 210, 100}, 8);
  ASSERT_TRUE(shades);
  EXPECT_EQ(shades->dominant, 1);
  for (int i = 0; i < 8; ++i) {
    const Color tile = shades->Tile(i);
    EXPECT_NEAR(tile.g * 255, 210 - 20 * i, 1e-3f) << i;
    EXPECT_NEAR(tile.r * 255, 60, 1e-3f);
    EXPECT_NEAR(tile.b * 255, 100, 1e-3f);
    EXPECT_EQ(tile.a, 1);
  }
}

TEST(ShadeSteps, NoSingleStrongestChannelGivesNoShades) {
  struct Case {
    vec3 drawn;
    bool shades;
  };
  const Case cases[] = {{{200, 200, 10}, false}, {{30, 90, 90}, false}, {{120, 120, 120}, false},
                        {{256, 255.9f, 0}, true}, {{0, 0, 0.5f}, true}};
  for (const Case& c : cases)
    EXPECT_EQ(ShadeSteps::Of(c.drawn, 8).has_value(), c.shades) << c.drawn.x << " " << c.drawn.y << " " << c.drawn.z;
}

}  // namespace
}  // namespace vindra
