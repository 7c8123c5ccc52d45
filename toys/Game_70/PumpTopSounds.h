// The pump top's own sounds: the plunger's clack and spring-back, and the hum of the spinning top.
#pragma once

#include <vector>

#include "engine/audio/ClipRecipe.h"

namespace vindra {

// "pump_top_click" (a stroke: the plunger bottoming out, then springing back 0.1 s later) and
// "pump_top_hum" (a loop to be pitched with the speed).
std::vector<ClipRecipe> PumpTopSounds();

}  // namespace vindra
