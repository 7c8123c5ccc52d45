// Haptic feedback: named kinds and the plain device vibration. Every request is recorded (the
// dump's "haptics"); a device that can rumble (SDL in a window) also feels it.
#pragma once

#include <functional>
#include <string>
#include <vector>

#include "engine/core/Engine.h"

namespace vindra {

// The kinds of the haptics facility, with its numbering; `Vibrate` is the device's plain vibration.
enum class HapticKind {
  Selection = 0,
  Success = 1,
  Warning = 2,
  Failure = 3,
  LightImpact = 4,
  MediumImpact = 5,
  HeavyImpact = 6,
  RigidImpact = 7,
  SoftImpact = 8,
  None = 9,
  Vibrate = 10,
};

const char* HapticKindName(HapticKind kind);

struct HapticRecord {
  HapticKind kind;
  double time;  // scaled app time
};

class HapticSystem : public EngineSystem {
 public:
  // strength 0..1 and duration in milliseconds, for the device; none in headless runs.
  using Rumble = std::function<void(float strength, int milliseconds)>;

  // Records the request and rumbles the device; `None` asks for nothing and is not recorded.
  void Play(HapticKind kind);
  void SetRumble(Rumble rumble) { _rumble = std::move(rumble); }
  const std::vector<HapticRecord>& Records() const { return _records; }
  void DescribeDump(nlohmann::ordered_json& dump) const override;

 private:
  Rumble _rumble;
  std::vector<HapticRecord> _records;
};

class Haptics {
 public:
  static void Play(HapticKind kind);
  // The device's plain vibration.
  static void Vibrate() { Play(HapticKind::Vibrate); }
};

}  // namespace vindra
