// The shades of one drawn colour (channels 0..256): its strictly strongest channel falls by equal
// steps of 2/21 of its value from tile to tile, so that with eight tiles the last keeps a third
// of it; the other two channels stay as drawn. The strip runs from the first shade to the last.
#pragma once

#include <optional>

#include "engine/math/Math.h"

namespace vindra {

struct ShadeSteps {
  vec3 drawn{0};
  int dominant = 0;  // 0 red, 1 green, 2 blue
  int count = 0;

  // None when two channels tie for the strongest.
  static std::optional<ShadeSteps> Of(vec3 drawn, int count);
  float Step() const { return drawn[dominant] / 3 * 2 / 7; }
  // Tile i's colour, channels 0..1 (a strong channel may go a little past 1, as drawn).
  Color Tile(int i) const;
};

}  // namespace vindra
