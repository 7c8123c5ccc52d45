// The hand's idle play: its fingers drum one after another, little finger first, the thumb
// taps after them, and the whole hand sways gently.
#pragma once

#include <vector>

#include "engine/core/Component.h"

namespace vindra {

class FingerDrum : public Component {
 public:
  struct Finger {
    std::vector<Ref<GameObject>> joints;  // knuckle first; each bends about its local x
    float phase = 0;                      // share of a beat after the little finger
  };

  // Configuration, set by the scene.
  std::vector<Finger> fingers;
  float beatsPerSecond = 0.55f;
  float restCurl = 10;     // degrees at each joint between taps
  float tapCurl = 38;      // degrees more at the height of a tap
  float tapShare = 0.32f;  // share of a beat a tap lasts
  float swayDegrees = 5;

  void Update() override;
  void DescribeFields(FieldWriter& w) const override;
  // 0..1: how far into its tap a finger at `phase` is at beat `beats` (a smooth bump, then rest).
  static float Tap(float beats, float phase, float share);

 private:
  float _beats = 0;  // beats since the scene started
};

}  // namespace vindra
