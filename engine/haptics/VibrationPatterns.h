// What each haptic kind feels like on a phone that can only vibrate (navigator.vibrate in a
// browser): a short on/off pattern in milliseconds, a different one for every kind.
#pragma once

#include <vector>

#include "engine/haptics/Haptics.h"

namespace vindra {

// Alternating vibration and pause, starting with vibration; empty for `None`.
std::vector<int> VibrationPattern(HapticKind kind);

}  // namespace vindra
