// Tilt forces and knocks of one ball.
#include "toys/Game_15/Ball.h"

#include "engine/core/GameObject.h"
#include "engine/physics/Collision2D.h"
#include "engine/physics/Rigidbody2D.h"
#include "toys/Game_15/BallController.h"

namespace vindra {

// Passes pushes to the ball's 2D body, reports hard knocks to the controller on the root object,
// and switches its own object off and on. Knocks, OnHit and OnReset do nothing until Start has
// found their targets.
void Ball::Start() {
  gameobj = &gameObject();
  ballController = transform().Root()->gameObject().GetComponent<BallController>();
}

void Ball::AddFore(const vec3& force) {
  if (_rigid) _rigid->AddForce({force.x, force.y});
}

void Ball::OnHit() {
  if (gameobj) gameobj->SetActive(false);
}

void Ball::OnReset() {
  if (gameobj) gameobj->SetActive(true);
}

void Ball::OnCollisionEnter2D(const Collision2D& collision) {
  // The test is strict: a relative velocity of (3, 4) has length 5 and stays silent.
  if (glm::length(collision.relativeVelocity) > kKnockSpeed && ballController) ballController->OnCollisionEffect();
}

void Ball::DescribeFields(FieldWriter& w) const {
  w("_rigid", _rigid);
  w.State("gameobj", gameobj);
  w.State("ballController", ballController);
}

}  // namespace vindra
