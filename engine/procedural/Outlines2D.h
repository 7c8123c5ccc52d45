// Ready-made 2D outlines, counter-clockwise: for extruded pieces and for icons.
#pragma once

#include <vector>

#include "engine/math/Math.h"

namespace vindra {

// Corners on a circle of `radius` around the origin; the first at `startDegrees` (90: top).
std::vector<vec2> RegularPolygonOutline(int corners, float radius, float startDegrees = 90.0f);
// A star with `points` tips at outerRadius and notches at innerRadius, one tip straight up.
std::vector<vec2> StarOutline(int points = 5, float outerRadius = 0.5f, float innerRadius = 0.22f);
// A heart of the given width centred on the origin (point at the bottom); `samples` points.
std::vector<vec2> HeartOutline(float width = 1.0f, int samples = 64);
// A gear of `teeth` trapezoid teeth: tips on outerRadius, gaps on rootRadius, the first tip
// centred straight up.
std::vector<vec2> GearOutline(int teeth = 12, float outerRadius = 0.5f, float rootRadius = 0.4f);
// A rectangle centred on the origin with quarter-circle corners of `steps` segments each.
std::vector<vec2> RoundedRectOutline(vec2 size, float cornerRadius, int steps = 6);
// A drop: a circle of `radius` round the origin drawn up into a tip straight above it, at
// `tipHeight` (more than the radius), by the two lines that touch the circle.
std::vector<vec2> TeardropOutline(float radius, float tipHeight, int steps = 40);
// `outline` scaled by `scale`, turned `degrees` counter-clockwise about the origin, then moved to `at`.
std::vector<vec2> PlacedOutline(std::vector<vec2> outline, vec2 at, float degrees = 0.0f, float scale = 1.0f);

}  // namespace vindra
