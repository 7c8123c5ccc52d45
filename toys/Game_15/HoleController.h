// Marks a hole of the tray; what a hole does to a ball is the scene's own (HoleWell).
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class HoleController : public Component {};

}  // namespace vindra
