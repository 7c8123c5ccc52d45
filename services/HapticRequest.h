// The haptic requests toys make, each only while vibration is on: the medium impact that every
// toy uses, and the plain device vibration of the seed toy.
#pragma once

namespace vindra {

class HapticRequest {
 public:
  static void MediumImpact();
  static void DeviceVibration();
};

}  // namespace vindra
