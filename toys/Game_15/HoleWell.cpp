// The pull of a hole's dip, the sink and the pop back.
#include "toys/Game_15/HoleWell.h"

#include "engine/audio/AudioClip.h"
#include "engine/core/GameObject.h"
#include "engine/physics/Rigidbody2D.h"
#include "engine/tween/Ease.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_15/Ball.h"
#include "toys/Game_15/BallController.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
// Remembers where each ball started, then on every physics step draws nearby balls to the hole's
// middle or, when one is close and slow enough, starts a coroutine that sinks it and later brings
// it back. The body type links the two: the coroutine makes the ball kinematic, and FixedUpdate
// passes over it until it is dynamic again. _homes must stay in the order of the tray's _balls,
// since one index serves both.
constexpr float kHoleDepth = 0.5f;     // how far behind the tray a sunk ball goes
constexpr float kSunkScale = 0.55f;    // and how small it looks there
constexpr float kReturnScale = 0.05f;  // a ball comes back from a speck (a circle of no size is no shape)
}  // namespace

void HoleWell::Start() {
  // A null ball still gets an entry, so that the indexes of the two lists stay in step.
  if (const BallController* tray = BallController::Instance())
    for (const Ball* ball : tray->_balls) _homes.push_back(ball ? ball->transform().Position() : vec3(0));
}

void HoleWell::FixedUpdate() {
  const BallController* tray = BallController::Instance();
  if (!tray) return;
  const vec2 middle(transform().Position());
  for (size_t i = 0; i < tray->_balls.size() && i < _homes.size(); ++i) {
    Ball* ball = tray->_balls[i];
    Rigidbody2D* body = ball ? ball->_rigid : nullptr;
    // A kinematic body is a ball already sinking, here or in another hole, and a dragged ball
    // belongs to the finger; neither may be pulled or caught.
    if (!body || !ball->gameObject().ActiveInHierarchy() || body->BodyType() != RigidbodyType2D::Dynamic ||
        &ball->gameObject() == tray->Dragged())
      continue;
    const vec2 offset = middle - body->Position();
    const float distance = glm::length(offset);
    if (distance > radius) continue;
    // With the defaults, a ball 0.2 from the middle sinks at speed 4 but is only pulled at speed
    // 8.
    if (distance < catchRadius && glm::length(body->Velocity()) < catchSpeed)
      StartCoroutine(SinkAndReturn(*ball, _homes[i]));
    else
      body->AddForce(offset * pull * body->Mass());
  }
}

Routine HoleWell::SinkAndReturn(Ball& ball, vec3 home) {
  // Tested after each wait, because ball, body and t are plain references that must not be used
  // once the ball is gone.
  const Ref<Ball> held(&ball);
  Rigidbody2D& body = *ball._rigid;
  body.SetBodyType(RigidbodyType2D::Kinematic);
  body.SetVelocity(vec2(0));
  ++_sunk;
  ToyShell::PlayOneShot(audioSource, dropClip);
  Transform& t = ball.transform();
  Tweens::DOMove(t, transform().Position() + vec3(0, 0, kHoleDepth), kSinkSeconds).SetEase(Ease::InQuad);
  Tweens::DOScale(t, kSunkScale, kSinkSeconds).SetEase(Ease::InQuad);
  co_await WaitForSeconds{kSinkSeconds};
  if (!held) co_return;
  ball.OnHit();
  // With the defaults the ball is back 0.22 + 1.4 = 1.62 seconds after it was caught.
  co_await WaitForSeconds{returnDelay};
  if (!held) co_return;
  // Moved and shrunk while still switched off, so that it reappears at home as a speck and not in
  // the hole.
  t.SetPosition(home);
  t.SetLocalScale(vec3(kReturnScale));
  body.SetBodyType(RigidbodyType2D::Dynamic);
  ball.OnReset();
  body.SetVelocity(vec2(0));
  Tweens::DOScale(t, 1, kPopSeconds).SetEase(Ease::OutBack);
  ToyShell::PlayOneShot(audioSource, returnClip, 0.6f);
}

void HoleWell::DescribeFields(FieldWriter& w) const {
  w("radius", radius);
  w("pull", pull);
  w("catchRadius", catchRadius);
  w("catchSpeed", catchSpeed);
  w("returnDelay", returnDelay);
  w("audioSource", audioSource);
  w.Show("dropClip", dropClip ? dropClip->name : std::string());
  w.Show("returnClip", returnClip ? returnClip->name : std::string());
  w.State("_sunk", _sunk);
}

}  // namespace vindra
