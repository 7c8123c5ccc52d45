// The domino U, walked by arc length.
#include "toys/Game_39/DominoRun.h"

#include <cmath>

namespace vindra {

std::vector<DominoSpot> LayDominoRun(const DominoRunDef& def) {
  const float r = def.turnRadius, bend = Math::Pi * r;
  // The legs take what the bend leaves of the run's length, half each.
  const float leg = std::max(0.0f, (def.spacing * static_cast<float>(def.count - 1) - bend) / 2);
  const float farZ = def.nearZ + leg;
  std::vector<DominoSpot> spots;
  for (int i = 0; i < def.count; ++i) {
    const float s = def.spacing * static_cast<float>(i);
    if (s <= leg) {
      spots.push_back({{-r, 0, def.nearZ + s}, 0});
    } else if (s <= leg + bend) {
      const float turned = (s - leg) / r;  // radians round the bend
      spots.push_back({{-r * std::cos(turned), 0, farZ + r * std::sin(turned)}, turned * Math::Rad2Deg});
    } else {
      spots.push_back({{r, 0, farZ - (s - leg - bend)}, 180});
    }
  }
  return spots;
}

}  // namespace vindra
