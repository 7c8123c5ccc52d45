// Where the dominoes of the run stand: evenly spaced along a U that leads away from the camera on
// the left, turns round at the back and comes back on the right, each turned along the way, so
// that each one falls onto the next.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vindra {

struct DominoSpot {
  vec3 position;     // the foot's centre, on the table
  float yawDegrees;  // its thin side along the run
};

struct DominoRunDef {
  int count = 20;
  float spacing = 0.55f;
  float turnRadius = 1.5f;  // of the U's bend, which also sets how far apart its legs stand
  float nearZ = 1.5f;       // where the legs begin
};

// The spots along the run, the first at the start of the left leg.
std::vector<DominoSpot> LayDominoRun(const DominoRunDef& def);

}  // namespace vindra
