// The crocodile's meshes, in its own frame: x across, y up, its snout towards -z.
#pragma once

#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra::CrocodileShape {

inline constexpr float kHingeZ = 3.2f;  // where the head's hinge sits, at the back of the lower jaw's top

// Where the teeth stand on the lower jaw's gum (y = 0), along a U from the back of the left side
// round the snout to the back of the right side.
std::vector<vec3> ToothSpots(int count);
// The lower jaw, its top at y = 0, with the gum and the tongue on it.
MeshData LowerJaw();
// The head above, from its hinge (the origin) forwards: its bottom at y = 0 when shut, with the
// palate, little upper teeth, nostrils, cheeks and big eyes.
MeshData Head();
// A tooth standing along +z from its root.
MeshData ToothMesh();

}  // namespace vindra::CrocodileShape
