// The phone's vibration in a browser (navigator.vibrate), as a haptic device.
#pragma once

#include "engine/haptics/Haptics.h"

namespace vindra {

// Vibrates the kind's pattern; where the browser cannot vibrate (iOS Safari), nothing happens.
void VibrateInBrowser(HapticKind kind);

}  // namespace vindra
