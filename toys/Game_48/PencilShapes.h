// The pencil sharpener's shapes: the pencil's parts, the sharpener and a shaving's curl. The pencil
// stands along y; its body rises from y = 0 and shrinks towards it when scaled.
#pragma once

#include "engine/geometry/MeshData.h"

namespace vindra::PencilShapes {

inline constexpr float kRadius = 0.78f;       // of the hexagon's corners
inline constexpr float kBodyLength = 6.6f;

// The painted hexagonal body, from y = 0 to kBodyLength.
MeshData Body();
// The metal band and the eraser below the body, from y = 0 down.
MeshData Ferrule();
MeshData Eraser();
// A rounded block standing on y = 0, and the collar under it where the pencil goes in.
MeshData SharpenerBlock();
MeshData SharpenerMouth();
// A shaving: a spiral ring of wood, its outer edge the pencil's paint; `fromEdge` to `toEdge` of
// its width (0 inner, 1 outer).
MeshData Curl(float fromEdge, float toEdge);

}  // namespace vindra::PencilShapes
