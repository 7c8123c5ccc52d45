// Places equal circles on a hexagonal grid inside a 2D outline: the cells of pop-it shapes, the
// bubbles of bubble wrap.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vindra {

struct HexPackingDef {
  std::vector<vec2> outline{};  // x right, y up; either winding, simple
  float pitch = 1;              // between neighbouring centres
  float clearance = 0.5f;       // the least distance from a centre to the outline
};

// Centres row by row from the top, left to right within a row; rows lie pitch · √3/2 apart and
// every other one is shifted by half a pitch. The grid is centred on the outline's bounds.
std::vector<vec2> PackCirclesInOutline(const HexPackingDef& def);

// Whether `point` lies inside `polygon` (even-odd rule).
bool InsidePolygon(const std::vector<vec2>& polygon, vec2 point);
// Distance from `point` to the nearest edge of the closed `polygon`.
float DistanceToOutline(const std::vector<vec2>& polygon, vec2 point);

}  // namespace vindra
