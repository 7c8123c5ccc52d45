// The paper-ball throws, the score and the bin's moves.
#include "toys/Game_33/DragController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Random.h"
#include "engine/core/Resources.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/input/Input.h"
#include "engine/physics/Rigidbody.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Turns quick swipes into thrown balls and keeps score. Update notes the time and place of a
// press, and Throw uses both on release to launch a ball from GetPool. Scoring comes back through
// the E_OnDragTrue list, where Start registers OnDragTrue; after enough hits that empties the bin
// into the pool and moves it. The registered handler keeps a pointer to this controller, so it
// must not be called after the controller is gone.
void DragController::Start() {
  if (tranXotRac) {
    ResetXotRac();
    if (nowPosTrans) tranXotRac->SetPosition(nowPosTrans->Position());  // stands there from the start
  }
  E_OnDragTrue.push_back([this] { OnDragTrue(); });
  ToyShell::ShowBanner();
}

void DragController::Update() {
  const bool down = Input::GetMouseButtonDown(0), up = Input::GetMouseButtonUp(0);
  // A release that ends an earlier press in this frame throws before the new press begins.
  const bool repressed = Input::ReleasedAndPressedAgain(0);
  if (up && repressed) Throw(Input::ReleasePosition());
  if (down) {
    timeNow = Time::Now();
    posStart = Input::MousePosition();
  }
  if (up && !repressed) Throw(Input::MousePosition());
}

void DragController::Throw(const vec3& pointer) {
  // A press held for timeDrag or longer is not a throw, and no ball is taken.
  if (Time::Now() - timeNow >= timeDrag) return;
  GameObject* ball = GetPool();
  if (!ball) return;
  const vec3 swipe = pointer - posStart;
  // Up the screen becomes forward in the world, and sideways is damped. A swipe of (150, 200)
  // gives (100, 0, 200), a direction of about (0.45, 0, 0.89), while the force still uses the full
  // swipe length of 250.
  const vec3 along(swipe.x / 1.5f, 0, swipe.y);
  // A tap without movement has no direction, and normalizing zero would divide by zero; its ball
  // gets no push.
  const vec3 direction = glm::dot(along, along) > 0 ? glm::normalize(along) : vec3(0);
  if (Rigidbody* body = ball->GetComponent<Rigidbody>()) body->AddForce(direction * glm::length(swipe) * speed);
  // The sound switch holds for every sound of the toy, the throw's too.
  ToyShell::PlayOneShot(audioSource, audioDrag);
  ToyShell::Haptic();
}

// Prefers a parked ball and instantiates one only when the pool has none. Returns null without a
// camera or when instantiation fails, and Throw then stays silent.
GameObject* DragController::GetPool() {
  if (!mainCamera) return nullptr;
  const vec3 from = mainCamera->transform().Position();
  GameObject* ball = objPool.TakeFirst();
  if (!ball) {
    ball = Resources::Instantiate(objDrag);
    if (ball) {
      ball->transform().SetPosition(from);
      ball->transform().SetRotation(quat(1, 0, 0, 0));
    }
    return ball;
  }
  ball->SetActive(true);
  // A reused ball gets this fixed scale and keeps its old rotation; a new one keeps its own scale
  // and has its rotation reset.
  ball->transform().SetLocalScale(vec3(kReusedScale));
  ball->transform().SetPosition(from);
  // A parked ball may have been parked moving (out of the bin): it starts from rest.
  if (Rigidbody* body = ball->GetComponent<Rigidbody>()) {
    body->SetVelocity(vec3(0));
    body->SetAngularVelocity(vec3(0));
  }
  return ball;
}

void DragController::AddPool(GameObject& obj) { objPool.Park(obj); }

void DragController::OnDragTrue() {
  ToyShell::PlayOneShot(audioSource, audioTrue);
  ++number;
  if (textNumber) textNumber->text = std::to_string(number);
  // Counts the ball just scored, so the bin empties on hit number kBallsToEmpty itself. The score
  // in number carries on.
  if (++numberGarbage < kBallsToEmpty) return;
  numberGarbage = 0;
  // Emptied before it moves, so the bin glides off without leaving balls behind.
  EmptyBin();
  ResetXotRac();
}

void DragController::EmptyBin() {
  // Loops over a list of its own, so code that edits listObjDrag as balls are switched off cannot
  // disturb the loop.
  const std::vector<Transform*> balls = std::move(listObjDrag);
  listObjDrag.clear();
  for (Transform* ball : balls) {
    ball->gameObject().SetActive(false);
    AddPool(ball->gameObject());
  }
}

// The bin glides to its new place; the place counts as its own at once.
void DragController::ResetXotRac() {
  if (!tranXotRac || listPosRandom.empty()) return;
  // May draw the present place again, in which case the bin stays put.
  nowPosTrans = listPosRandom[static_cast<size_t>(Random::Range(0, static_cast<int>(listPosRandom.size())))];
  // Ends a glide still under way, or two tweens would pull the bin to different places.
  Tweens::Kill(tranXotRac);
  Tweens::DOMove(*tranXotRac, nowPosTrans->Position(), kBinMoveSeconds).SetEase(Ease::InOutQuad);
}

void DragController::DescribeFields(FieldWriter& w) const {
  w("objDrag", objDrag);
  w.Show("E_OnDragTrue", E_OnDragTrue.size());
  w.State("numberGarbage", numberGarbage);
  std::vector<const GameObject*> inBin, places;
  // Entries of both lists are dereferenced unchecked, so neither may hold a null.
  for (const Transform* ball : listObjDrag) inBin.push_back(&ball->gameObject());
  for (const Transform* place : listPosRandom) places.push_back(&place->gameObject());
  w.Show("listObjDrag", inBin);
  w.Show("tranXotRac", tranXotRac ? &tranXotRac->gameObject() : nullptr);
  w.Show("listPosRandom", places);
  w.Show("nowPosTrans", nowPosTrans ? &nowPosTrans->gameObject() : nullptr);
  w("speed", speed);
  w("timeDrag", timeDrag);
  w("audioDrag", audioDrag);
  w("audioTrue", audioTrue);
  w("textNumber", textNumber);
  w("mainCamera", mainCamera);
  w("audioSource", audioSource);
  w.State("timeNow", timeNow);
  w.State("posStart", posStart);
  w.State("number", number);
  w.State("objPool", objPool.Objects());
}

}  // namespace vindra
