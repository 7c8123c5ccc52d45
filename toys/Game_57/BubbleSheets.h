// The bubble sheets: their outlines, their rows of bubbles (top row first) and body colours.
#pragma once

#include <string>
#include <vector>

#include "engine/math/Math.h"

namespace vindra::game57 {

struct BubbleSheet {
  std::string name;
  std::vector<vec2> outline;
  std::vector<vec2> bubbles;  // centres, row by row from the top, left to right
  Color body;                 // white: the rainbow sheet
};

constexpr float kPitch = 0.56f;          // between bubble centres along a row
constexpr float kBubbleRadius = 0.215f;  // of a bubble's rim

// The rainbow sheet first (rows of 3, 5, 6, 6, 5 and 3), then a square and a hexagon.
const std::vector<BubbleSheet>& BubbleSheets();
// The heights of the bands of a sheet's rows, top first: each row's band reaches halfway to
// its neighbours, the outer ones to the outline's top and bottom.
std::vector<float> RowBands(const BubbleSheet& sheet);

}  // namespace vindra::game57
