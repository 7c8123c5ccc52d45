// The dome of a press cell, along its local z: its rim on the plane z = `rimZ`, its top at
// rimZ + height (unit rim radius; scale the object to size it). Pressing mirrors it through a
// plane at or near the rim into a crater.
#pragma once

#include <memory>

#include "engine/graphics/Mesh.h"

namespace vindra {

std::shared_ptr<Mesh> MakePressDome(float height, float rimZ);

}  // namespace vindra
