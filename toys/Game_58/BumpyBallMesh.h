// The stress ball's shapes: where its bumps sit, the low nubs that show them at rest, and the
// dome a bump swells into.
#pragma once

#include <vector>

#include "engine/geometry/MeshData.h"

namespace vindra {

// Evenly spread directions over the sphere (an icosphere's corners), one per bump.
std::vector<vec3> BumpDirections(int subdivisions);
// The rotation that turns +y to the unit direction `d`.
quat UpAlong(const vec3& d);
// One mesh of a low dome at each direction on a ball of `ballRadius`: the bumps at rest.
MeshData MakeRestNubs(const std::vector<vec3>& directions, float ballRadius, float nubRadius, float nubHeight);
// A dome standing on y = 0, bulging to +y: the swelling bump, scaled by its transform.
MeshData MakeBumpDome(float radius);

}  // namespace vindra
