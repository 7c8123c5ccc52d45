// Small components of the sandbox scene that show objects, routines and tweens at work.
#pragma once

#include "engine/core/Component.h"

namespace vindra {
class ParticleSystem;
class AudioSource;
}  // namespace vindra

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

// Counts presses on its object and pulses the object's scale on each, with a click.
class TapCounter : public Component {
 public:
  int taps = 0;
  void Update() override;
  void DescribeFields(FieldWriter& w) const override { w("taps", taps); }
};

}  // namespace vindra::sandbox

namespace vindra::sandbox {

// The sandbox's buttons: a burst of sparks with a pop, and a rain loop switched on and off; both
// follow the player's sound setting.
class SandboxPanel : public Component {
 public:
  ParticleSystem* sparks = nullptr;
  AudioSource* rain = nullptr;
  AudioSource* effects = nullptr;

  void Start() override;
  void Sparkle();
  void SetRain(bool on);
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra::sandbox
