// A pop-it cell: a round or polygonal dome standing on the z = 0 plane.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra {

// Local frame of the cell: the rim lies in the plane z = 0, centred on the origin, and the top
// bulges to z = -height (towards a camera on the -z side looking along +z) unless
// bulgeTowardMinusZ is false, which puts the top at z = +height.
//
// With the default height of 0.95, a press that mirrors every vertex with z > -0.6 about the
// plane z = -0.9 (z' = -1.8 - z) turns the dome into a crater: the rim band moves out past the
// top, so seen from the -z side the centre sinks below its rim. Scale the object, not the
// mesh, to keep those thresholds in local units.
//
// All vertices are shared (one top vertex, closed rings, planar uv), so recomputing normals
// after a vertex morph shades exactly like the built mesh.
struct DomeCellDef {
  float radius = 1.0f;   // rim radius (a polygon's circumradius)
  float height = 0.95f;  // of the top above the rim plane
  int sides = 0;         // 0: round; 3 or more: a regular polygon with one side facing -y
  int segments = 32;     // rim vertices; polygons round it up to a multiple of `sides`
  int rings = 10;        // from the top to the rim, spaced by equal angles of the dome's arc
  bool bulgeTowardMinusZ = true;
  bool doubleSided = true;  // adds the inside as its own faces, for boards that turn over
};

// uv maps x and y over the rim's extent to [0, 1].
MeshData MakeDomeCell(const DomeCellDef& def = {});

}  // namespace vindra
