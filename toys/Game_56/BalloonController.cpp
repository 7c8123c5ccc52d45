// The wall's popping, refill and pool of bursts.
#include "toys/Game_56/BalloonController.h"

#include <algorithm>

#include "engine/core/GameObject.h"
#include "engine/core/ObjectCopy.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/graphics/SpriteRenderer.h"
#include "engine/input/Input.h"
#include "engine/physics/Physics.h"
#include "engine/tween/Tweens.h"
#include "toys/Game_56/PoollingBalloon.h"
#include "toys/Kit/BalloonPictures.h"
#include "toys/Kit/ConfettiBurst.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
// A fast sweep moves the finger far between two frames: rays this many pixels apart along the
// way pop every balloon it crossed, not only those it happened to be over at a frame.
constexpr float kSweepStepPixels = 24;
}  // namespace

void BalloonController::Start() {
  for (const Ref<SpriteRenderer>& renderer : spriteRenderers)
    if (renderer) ShowRandomPicture(*renderer, spritesBalloon);
  ToyShell::ShowBanner();
}

void BalloonController::Update() {
  // A tap whose press and release fall in one frame is never held, and pops what it touched too.
  const bool touching = Input::GetMouseButton(0) || Input::GetMouseButtonDown(0);
  const vec3 pointer = Input::MousePosition();
  const vec3 from = touching && !Input::GetMouseButtonDown(0) ? _lastPointer : pointer;
  _lastPointer = pointer;
  if (!touching || !mainCamera) return;
  const int steps = std::max(1, static_cast<int>(std::ceil(glm::distance(from, pointer) / kSweepStepPixels)));
  for (int step = 1; step <= steps; ++step) {
    _ray = mainCamera->ScreenPointToRay(glm::mix(from, pointer, static_cast<float>(step) / steps));
    if (!Physics::Raycast(_ray, _raycasthit, _rangeCheck, _layerCheck)) continue;
    // After the wall's last pop the sweep's remaining rays wait for the next frame, so that the
    // refill shows before the finger can take a balloon again.
    if (Pop(*_raycasthit.gameObject())) break;
  }
}

bool BalloonController::Pop(GameObject& balloon) {
  ToyShell::Haptic();
  ToyShell::PlayOneShot(audioSource.Get(), audioClip);
  balloon.SetActive(false);
  balloonPop.emplace_back(&balloon);
  Burst(balloon);
  if (balloonPop.size() < spriteRenderers.size()) return false;
  Refill();
  return true;
}

void BalloonController::Burst(const GameObject& balloon) {
  ParticleSystem* burst = GetPoollingPar(balloon.transform().Position());
  if (!burst) return;
  TintConfetti(*burst, RubberOf(balloon));
  burst->gameObject().SetActive(true);
  Replay(*burst);
  if (!burst->GetComponent<PoollingBalloon>()) burst->gameObject().AddComponent<PoollingBalloon>();
}

// Every balloon comes back in the frame of the last pop; each grows back into place, the nearest
// to the last pop first, so the wall reads as filling up again rather than flickering.
void BalloonController::Refill() {
  const vec3 lastPop = balloonPop.back() ? balloonPop.back()->transform().Position() : vec3(0);
  for (size_t i = 0; !balloonPop.empty(); ++i) {
    if (i < spriteRenderers.size() && spriteRenderers[i]) ShowRandomPicture(*spriteRenderers[i], spritesBalloon);
    if (GameObject* balloon = balloonPop.front().Get()) {
      balloon->SetActive(true);
      GrowIn(*balloon, std::min(0.25f, 0.05f * glm::distance(balloon->transform().Position(), lastPop)));
    }
    balloonPop.erase(balloonPop.begin());
  }
}

// Balloons stand at scale 1 (their size is their picture's); a grow-in starts near nothing.
void BalloonController::GrowIn(GameObject& balloon, float delay) {
  Transform& t = balloon.transform();
  Tweens::Kill(&t);
  t.SetLocalScale(vec3(0.02f));
  Tweens::DOScale(t, vec3(1), growInSeconds).SetEase(Ease::OutBack).SetDelay(delay);
}

Color BalloonController::RubberOf(const GameObject& balloon) const {
  const SpriteRenderer* renderer = balloon.GetComponent<SpriteRenderer>();
  return RubberColorOf(renderer ? renderer->sprite : nullptr, spritesBalloon, rubberColors);
}

void BalloonController::AddPoolling(GameObject* obj) {
  ParticleSystem* effect = obj ? obj->GetComponent<ParticleSystem>() : nullptr;
  if (!effect || std::find(_particles.begin(), _particles.end(), Ref<ParticleSystem>(effect)) != _particles.end()) return;
  _particles.emplace_back(effect);
}

ParticleSystem* BalloonController::GetPoollingPar(const vec3& position) {
  std::erase_if(_particles, [](const Ref<ParticleSystem>& effect) { return !effect; });
  if (_particles.empty()) {
    if (!_parEffect) return nullptr;
    GameObject* copy = ObjectCopy::Instantiate(_parEffect->gameObject(), nullptr);
    copy->transform().SetPosition(position);
    copy->transform().SetRotation(quat(1, 0, 0, 0));
    return copy->GetComponent<ParticleSystem>();
  }
  ParticleSystem* effect = _particles.front().Get();
  _particles.erase(_particles.begin());
  effect->transform().SetPosition(position);
  return effect;
}

void BalloonController::DescribeFields(FieldWriter& w) const {
  w("_rangeCheck", _rangeCheck);
  w("_layerCheck", _layerCheck.value);
  w("audioClip", audioClip);
  w("audioSource", audioSource);
  w("mainCamera", mainCamera);
  w("_parEffect", _parEffect);
  w("spritesBalloon", spritesBalloon);
  w("rubberColors", rubberColors);
  w("spriteRenderers", spriteRenderers);
  w("growInSeconds", growInSeconds);
  w.Show("_ray", std::vector<vec3>{_ray.origin, _ray.direction});
  w.State("_raycasthit", _raycasthit.collider);
  w.State("balloonPop", balloonPop);
  w.State("_particles", _particles);
  w.State("_lastPointer", _lastPointer);
}

}  // namespace vindra
