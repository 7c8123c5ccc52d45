// The stress ball's press, bumps and squish.
#include "toys/Game_58/DiseaseBallToyController.h"

#include <algorithm>

#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/Material.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
constexpr float kSmallestBump = 0.01f;
constexpr float kSquashSeconds = 0.12f;
constexpr float kSpringSeconds = 0.45f;
constexpr vec3 kSquashedBall{1.035f, 1.035f, 0.93f};  // flatter along the view, a little wider
}  // namespace

float DiseaseBallToyController::BumpScale(float distance) {
  // At the finger itself the rule's limit is the largest bump, not a division by zero.
  if (distance <= 0) return kLargestBump;
  return std::clamp(kLargestBump / (distance * 0.9f), kSmallestBump, kLargestBump);
}

float DiseaseBallToyController::ShrinkSeconds(const vec3& scale) { return glm::dot(scale, scale) * 0.125f; }

void DiseaseBallToyController::Start() {
  ToyShell::ShowBanner();
  if (audioSource) ToyShell::MuteWhileSoundOff(*audioSource);
}

void DiseaseBallToyController::Update() {
  const bool down = Input::GetMouseButtonDown(0), held = Input::GetMouseButton(0);
  // A release and a new press in one frame: the release goes first.
  if (Input::GetMouseButtonUp(0)) Release();
  if (held) Press(down);
}

void DiseaseBallToyController::Press(bool pressedNow) {
  if (pressedNow)  // bumps still shrinking from the last press are the finger's again
    for (Transform* bump : _tranBalls) Tweens::Kill(bump);
  RaycastHit hit;
  if (!mainCamera) return;
  const vec3 pointer = Input::MousePosition();
  if (!Physics::Raycast(mainCamera->ScreenPointToRay(pointer), hit, _rangeCheck, _layerCheck)) return;
  Squish(pointer);
  currentPos = pointer;
  for (Transform* bump : _tranBalls) bump->SetLocalScale(vec3(BumpScale(glm::distance(bump->Position(), hit.point))));
  Squash(true);
}

// A moving finger starts the squish when it is silent; a resting one leaves a playing squish to
// play on (starting it over every frame would only buzz).
void DiseaseBallToyController::Squish(const vec3& pointer) {
  if (!audioSource) return;
  const bool moving = currentPos == vec3(0) || glm::distance(currentPos, pointer) > kStillPixels;
  if (moving && !audioSource->IsPlaying()) audioSource->Play();
}

void DiseaseBallToyController::Release() {
  if (audioSource && audioSource->IsPlaying()) audioSource->Pause();
  const float step = Time::DeltaTime();
  for (Transform* bump : _tranBalls) {
    const vec3 scale = bump->LocalScale();
    Tweens::DOScale(*bump, _defaultScale, ShrinkSeconds(scale));
    bump->SetLocalScale(Math::Lerp(scale, _defaultScale, step));
  }
  Squash(false);
}

void DiseaseBallToyController::Squash(bool pressed) {
  if (!squashTarget || _squashed == pressed) return;
  _squashed = pressed;
  Tweens::Kill(squashTarget);
  if (pressed)
    Tweens::DOScale(*squashTarget, kSquashedBall, kSquashSeconds).SetEase(Ease::OutQuad);
  else
    Tweens::DOScale(*squashTarget, vec3(1), kSpringSeconds).SetEase(Ease::OutElastic);
}

void DiseaseBallToyController::ChangeMa(std::shared_ptr<Texture> texture2D) {
  if (materialBalls) materialBalls->mainTexture = texture2D;
  if (materialSquezzyBalls) materialSquezzyBalls->mainTexture = std::move(texture2D);
}

void DiseaseBallToyController::DescribeFields(FieldWriter& w) const {
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("mainCamera", mainCamera);
  w("audioSource", audioSource);
  std::vector<const GameObject*> bumps;
  for (const Transform* bump : _tranBalls) bumps.push_back(&bump->gameObject());
  w.Show("_tranBalls", bumps);
  w("materialBalls", materialBalls);
  w("materialSquezzyBalls", materialSquezzyBalls);
  w.Show("squashTarget", squashTarget ? &squashTarget->gameObject() : nullptr);
  w.State("currentPos", currentPos);
  w("_defaultScale", _defaultScale);
  w.State("_squashed", _squashed);
}

}  // namespace vindra
