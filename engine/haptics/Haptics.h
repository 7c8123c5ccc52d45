// Haptic feedback: named kinds and the plain device vibration. Every request is recorded (the
// dump's "haptics"); the platform's device, where there is one (a controller's rumble on the
// desktop, the phone's vibration in a browser), also feels it.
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

// How a kind feels on a device that rumbles: strength 0..1 on both motors, for `milliseconds`.
struct RumbleFeel {
  float strength;
  int milliseconds;
};
RumbleFeel RumbleFeelOf(HapticKind kind);

struct HapticRecord {
  HapticKind kind;
  double time;  // scaled app time
};

class HapticSystem : public EngineSystem {
 public:
  // The platform's device; none in headless runs.
  using Device = std::function<void(HapticKind kind)>;

  // Records the request and hands it to the device; `None` asks for nothing and is not recorded.
  void Play(HapticKind kind);
  void SetDevice(Device device) { _device = std::move(device); }
  const std::vector<HapticRecord>& Records() const { return _records; }
  void DescribeDump(nlohmann::ordered_json& dump) const override;

 private:
  Device _device;
  std::vector<HapticRecord> _records;
};

class Haptics {
 public:
  static void Play(HapticKind kind);
  // The device's plain vibration.
  static void Vibrate() { Play(HapticKind::Vibrate); }
};

}  // namespace vindra
