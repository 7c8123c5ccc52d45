// Round primitives built on the lathe: UV sphere, cylinder, cone, capsule, rounded cylinder and
// torus, all about y.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra {

struct SphereDef {
  float radius = 0.5f;
  int segments = 32;  // around the y axis
  int rings = 16;     // from pole to pole
};

struct CylinderDef {
  float radius = 0.5f;
  float height = 1.0f;  // centred on the origin
  int segments = 32;
  int heightSegments = 1;
  bool capBottom = true;  // false leaves that end open
  bool capTop = true;
};

struct ConeDef {
  float radius = 0.5f;  // of the base at y = -height / 2; the tip is at +height / 2
  float height = 1.0f;
  int segments = 32;
  int heightSegments = 1;
  bool capBase = true;
};

struct CapsuleDef {
  float radius = 0.5f;
  float height = 2.0f;  // tip to tip; at least 2 × radius
  int segments = 32;
  int rings = 8;  // per hemisphere
};

// A puck, button or knob: a cylinder whose two rims are rounded by quarter circles.
struct RoundedCylinderDef {
  float radius = 0.5f;
  float height = 1.0f;      // centred on the origin
  float edgeRadius = 0.1f;  // of the rims; clamped to the radius and half the height, 0 for sharp rims
  int segments = 32;
  int edgeSegments = 4;     // across each rim
};

struct TorusDef {
  float radius = 0.5f;       // of the tube's centre line, in the xz plane
  float tubeRadius = 0.2f;
  int segments = 32;         // around the y axis
  int tubeSegments = 16;     // around the tube
};

// u runs around y from +x, v from the bottom (or the tube's inside) along the surface.
MeshData MakeSphere(const SphereDef& def = {});
MeshData MakeCylinder(const CylinderDef& def = {});
MeshData MakeCone(const ConeDef& def = {});
MeshData MakeCapsule(const CapsuleDef& def = {});
MeshData MakeRoundedCylinder(const RoundedCylinderDef& def = {});
MeshData MakeTorus(const TorusDef& def = {});

}  // namespace vindra
