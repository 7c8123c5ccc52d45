// A ball of the tray: pushed along by the tilt, and knocking audibly on what it hits hard.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class BallController;
class Rigidbody2D;

class Ball : public Component {
 public:
  // A knock faster than this, relative to what the ball hits, clicks.
  static constexpr float kKnockSpeed = 5;

  Rigidbody2D* _rigid = nullptr;

  void Start() override;
  // The x and y of `force`, as a force over the next step.
  void AddFore(const vec3& force);
  // Hooks for the scene: the ball leaves play (into a hole) and comes back.
  void OnHit();
  void OnReset();
  void OnCollisionEnter2D(const Collision2D& collision) override;

  void DescribeFields(FieldWriter& w) const override;

 private:
  GameObject* gameobj = nullptr;
  BallController* ballController = nullptr;
};

}  // namespace vindra
