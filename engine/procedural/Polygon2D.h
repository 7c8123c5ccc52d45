// Simple-polygon helpers: orientation and clean-up of outlines before they are extruded.
#pragma once

#include <span>
#include <vector>

#include "engine/math/Math.h"

namespace vindra {

// Positive for counter-clockwise polygons (x right, y up).
float SignedArea(std::span<const vec2> polygon);

// Drops repeated points (also a closing repeat of the first) and points on a straight line
// between their neighbours, then makes the polygon counter-clockwise.
std::vector<vec2> CleanPolygon(std::span<const vec2> polygon);

}  // namespace vindra
