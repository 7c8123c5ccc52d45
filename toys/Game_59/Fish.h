// One fish of the tank: swims straight along its own left axis a little each frame, turns round
// and darts off three times faster the first time it is tapped, and goes back to the pool when it
// reaches an exit.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class Fish : public Component {
 public:
  static constexpr float kStartledSpeedUp = 3;

  float _speed = 3;        // distance per frame; every spawn draws it from [0.01, 0.02]
  Transform* tran = nullptr;
  int _direction = 1;
  bool isClick = false;    // tapped since it last set out

  void Start() override;
  void Update() override;
  void OnTriggerEnter(Collider& other) override;

  // Ready for a new crossing from the spawn point at `posX`: heading for the other side.
  void OnSetup(float posX);
  // The tap: once per crossing, turn round and speed up.
  void OnInteractive();

  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<Fish>(); }
};

}  // namespace vindra
