// The silicone slab of the pop-it board: a rounded plate pierced by a grid of round holes, one
// under each dome, so that a pressed dome sinks into its hole and shows through the back.
#pragma once

#include <functional>

#include "engine/geometry/MeshData.h"

namespace vindra {

struct PopBoardDef {
  ivec2 cells{6, 6};         // columns, rows; row 0 at the top (+y)
  float pitch = 0.62f;       // between hole centres
  float holeRadius = 0.25f;  // under half the pitch
  float margin = 0.3f;       // frame width around the grid, also the radius of its corners
  float thickness = 0.12f;   // the outer edge is a half-round of this diameter
  int holeSegments = 32;     // rounded up to a multiple of 8, so the tiles' corners are vertices
  int edgeSegments = 8;      // across the half-round edge
  int cornerSegments = 8;    // around each corner of the frame
  std::function<Color(int row)> rowColor = [](int) { return Colors::white; };  // vertex colours
};

// Centred on the origin; the face the domes stand on is the plane z = +thickness / 2, facing +z.
MeshData MakePopBoard(const PopBoardDef& def);
// Centre of the hole of (column, row) in the board's x-y plane; column 0 at -x.
vec2 PopBoardHole(const PopBoardDef& def, int column, int row);

}  // namespace vindra
