// Recording and forwarding haptic requests, and how each kind feels on a rumbling device.
#include "engine/haptics/Haptics.h"

#include <nlohmann/json.hpp>

namespace vindra {

// Logs haptic requests and passes them to an optional device callback. Haptics::Play looks up the
// engine's haptic system and drops the request when there is none. HapticSystem::Play records the
// kind and time before calling the device, so the log fills even without hardware. The dump lists
// those records by the names given here.
const char* HapticKindName(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection: return "selection";
    case HapticKind::Success: return "success";
    case HapticKind::Warning: return "warning";
    case HapticKind::Failure: return "failure";
    case HapticKind::LightImpact: return "light_impact";
    case HapticKind::MediumImpact: return "medium_impact";
    case HapticKind::HeavyImpact: return "heavy_impact";
    case HapticKind::RigidImpact: return "rigid_impact";
    case HapticKind::SoftImpact: return "soft_impact";
    case HapticKind::None: return "none";
    case HapticKind::Vibrate: return "vibrate";
  }
  // Reached only by a value outside the enum; leaving out a default case lets compilers warn when
  // a new kind has no name.
  return "unknown";
}

RumbleFeel RumbleFeelOf(HapticKind kind) {
  switch (kind) {
    case HapticKind::Selection: return {0.2f, 10};
    // Success and Warning fall through, so all three notification kinds rumble alike.
    case HapticKind::Success:
    case HapticKind::Warning:
    case HapticKind::Failure: return {0.6f, 40};
    case HapticKind::LightImpact: return {0.3f, 15};
    case HapticKind::MediumImpact: return {0.55f, 20};
    case HapticKind::HeavyImpact: return {0.85f, 30};
    case HapticKind::RigidImpact: return {0.7f, 12};
    case HapticKind::SoftImpact: return {0.4f, 30};
    case HapticKind::None: return {0, 0};
    case HapticKind::Vibrate: return {1.0f, 400};
  }
  return {0.5f, 20};
}

void HapticSystem::Play(HapticKind kind) {
  if (kind == HapticKind::None) return;
  _records.push_back({kind, Time::NowPrecise()});
  if (_device) _device(kind);
}

void HapticSystem::DescribeDump(nlohmann::ordered_json& dump) const {
  // Indexing creates the key as null and the first push_back turns it into an array, so a new key
  // stays null when nothing was recorded.
  auto& haptics = dump["haptics"];
  for (const HapticRecord& r : _records) haptics.push_back({{"kind", HapticKindName(r.kind)}, {"time", r.time}});
}

void Haptics::Play(HapticKind kind) {
  if (HapticSystem* system = Engine::FindSystem<HapticSystem>()) system->Play(kind);
}

}  // namespace vindra
