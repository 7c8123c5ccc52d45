// Small components of the sandbox scene that show objects, routines and tweens at work.
#pragma once

#include "engine/core/Component.h"

namespace vindra::sandbox {

// Turns its object about the world up axis.
class Spin : public Component {
 public:
  float degreesPerSecond = 90;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override { w("degreesPerSecond", degreesPerSecond); }
};

// Hops up and back down every `interval` seconds, driven by a routine and a tween.
class Hopper : public Component {
 public:
  float interval = 0.5f;
  float height = 0.5f;
  int hops = 0;
  void Start() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  Routine HopForever();
  float _baseY = 0;
};

// Counts presses of the primary pointer and pulses its object's scale on each.
class TapCounter : public Component {
 public:
  int taps = 0;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override { w("taps", taps); }
};

}  // namespace vindra::sandbox
