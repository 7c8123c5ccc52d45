// The vibration pattern of each haptic kind. A phone's motor has one strength, so kinds differ
// in length and rhythm: ticks for selection and impacts (longer for heavier ones), two pulses
// for success and warning, three for failure, a double tap for a rigid impact.
#include "engine/haptics/VibrationPatterns.h"

namespace vindra {

std::vector<int> VibrationPattern(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection: return {8};
    case HapticKind::Success: return {14, 60, 28};
    case HapticKind::Warning: return {28, 80, 28};
    case HapticKind::Failure: return {36, 50, 36, 50, 36};
    case HapticKind::LightImpact: return {12};
    case HapticKind::MediumImpact: return {20};
    case HapticKind::HeavyImpact: return {32};
    case HapticKind::RigidImpact: return {8, 24, 8};
    case HapticKind::SoftImpact: return {24, 16, 12};
    case HapticKind::None: return {};
    case HapticKind::Vibrate: return {400};
  }
  return {};
}

}  // namespace vindra
