// Marks the ground the objects lie on; it does nothing.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class ShredGround : public Component {};

}  // namespace vindra
