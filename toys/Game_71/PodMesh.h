// The pea pod's husk: one open, boat-shaped cell around each pea, its squeezed twin (the same
// vertices in the same order, pinched at the sides and pushed up from below), and the pod's ends.
#pragma once

#include "engine/geometry/MeshData.h"
#include "engine/math/Math.h"

namespace vindra {

struct PodHuskDef {
  float length = 0.7f;      // along x, centred; cells side by side join at their ends
  float radius = 0.36f;     // of the outer wall at the cell's middle
  float waist = 0.8f;       // share of the radius at the cell's ends, where neighbours meet
  float thickness = 0.05f;  // of the wall
  float depth = 0.86f;      // the section's height over its width: a little flatter than round
  float lipDegrees = 100;   // the wall runs this far round from the bottom on either side
  int columns = 8;          // along x
  int segments = 14;        // round the section
  Color outside = Hex(0x9fd38a);  // vertex colours of the outer wall and lips...
  Color inside = Hex(0xe2f4c9);   // ...and of the inner wall
};

// The wall's inside bottom at the cell's middle, in the cell's frame: a pea rests on it.
float PodHuskFloor(const PodHuskDef& def);
// A cell, y up, open at the top; `squeeze` 0 is the rest shape and 1 the squeezed one. Every
// squeeze gives the same vertices in the same order.
MeshData MakePodCell(const PodHuskDef& def, float squeeze);
// A closed, tapering end of the pod: from x = 0, where it meets a cell's end, to its tip at
// x = `length` (negative for the end on the -x side), curling up a little.
MeshData MakePodEnd(const PodHuskDef& def, float length);

}  // namespace vindra
