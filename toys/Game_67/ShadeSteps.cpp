// Shade arithmetic.
#include "toys/Game_67/ShadeSteps.h"

namespace vindra {

// Finds the one channel above both others, which Tile then shifts by Step() per index; a tie at
// the top, as in {200, 200, 50}, gives nullopt.
std::optional<ShadeSteps> ShadeSteps::Of(vec3 drawn, int count) {
  for (int c = 0; c < 3; ++c)
    if (drawn[c] > drawn[(c + 1) % 3] && drawn[c] > drawn[(c + 2) % 3]) return ShadeSteps{drawn, c, count};
  return std::nullopt;
}

Color ShadeSteps::Tile(int i) const {
  vec3 shade = drawn;
  shade[dominant] = drawn[dominant] - Step() * static_cast<float>(i);
  return Color(shade / 255.0f, 1);
}

}  // namespace vindra
