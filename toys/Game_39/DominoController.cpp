// Throwing, returning and pooling the balls, and standing the run up again.
#include "toys/Game_39/DominoController.h"

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Resources.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Collider.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_39/Domino.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
// A returning ball passes through whatever lies on its way; a thrown one collides again.
void SetBallSolid(GameObject& ball, bool solid) {
  // While kinematic the body ignores forces and gravity, so the return tween alone moves the ball.
  if (Rigidbody* body = ball.GetComponent<Rigidbody>()) body->SetKinematic(!solid);
  for (Collider* collider : ball.GetComponents<Collider>()) collider->SetEnabled(solid);
}
}  // namespace

void DominoController::Start() {
  ToyShell::ShowBanner();
  // Each domino takes itself off this count when first struck, and the one that brings it to zero
  // calls OnReset.
  NumberDomino = static_cast<int>(_dominoList.size());
}

void DominoController::Update() {
  if (Input::GetMouseButtonDown(0)) Throw(Input::MousePosition());
}

void DominoController::Throw(const vec3& pointer) {
  if (!mainCamera) return;
  const Ray ray = mainCamera->ScreenPointToRay(pointer);
  GameObject* ball = TakeBall();
  if (!ball) return;
  if (Rigidbody* body = ball->GetComponent<Rigidbody>()) body->AddForce(glm::normalize(ray.direction) * speed);
  StartCoroutine(ReturnBall(ball));
}

// Reuses a parked ball if there is one, so the pool grows to what is in flight at once: a ball is
// away for 4.25 seconds, so a tap every half second needs about nine. Relies on Throw having
// checked the camera.
GameObject* DominoController::TakeBall() {
  const vec3 from = mainCamera->transform().Position();
  GameObject* ball = poolBullet.TakeFirst();
  if (!ball) {
    ball = Resources::Instantiate(pf_Bullet);
    if (ball) {
      ball->transform().SetPosition(from);
      ball->transform().SetRotation(quat(1, 0, 0, 0));
    }
    return ball;
  }
  ball->SetActive(true);
  SetBallSolid(*ball, true);  // also starts it from rest: the kinematic switch zeroes its speed
  ball->transform().SetLocalScale(vec3(1));
  ball->transform().SetPosition(from);
  return ball;
}

Routine DominoController::ReturnBall(Ref<GameObject> ball) {
  co_await wait;
  // The ball may have been destroyed during the wait.
  if (!ball) co_return;
  SetBallSolid(*ball, false);
  // The routine ends once the tween is started, so the callback keeps its own copy of the
  // reference. Parking waits for the tween's end, so TakeBall cannot hand out a ball still on its
  // way back.
  Tweens::DOMove(ball->transform(), vec3(0), kReturnSeconds).OnComplete([this, ball] {
    if (!ball) return;
    ball->SetActive(false);
    poolBullet.Park(*ball);
  });
}

void DominoController::OnReset() {
  // Runs inside the last domino's collision callback, which has already set isFalling; this clears
  // it along with the others.
  for (Domino* domino : _dominoList)
    if (domino) domino->OnReset();
  NumberDomino = static_cast<int>(_dominoList.size());
}

void DominoController::DescribeFields(FieldWriter& w) const {
  w("mainCamera", mainCamera);
  w("_dominoList", _dominoList);
  w("audioSource", audioSource);
  w("audioClip", audioClip);
  w("speed", speed);
  w("pf_Bullet", pf_Bullet);
  w.State("poolBullet", poolBullet.Objects());
  w.State("NumberDomino", NumberDomino);
  w.Show("wait", wait.seconds);
}

}  // namespace vindra
