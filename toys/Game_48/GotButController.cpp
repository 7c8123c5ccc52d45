// Turning, shaving and replacing the pencil.
#include "toys/Game_48/GotButController.h"

#include <algorithm>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/MeshRenderer.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/Text.h"
#include "toys/Game_48/ShavingCurls.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

namespace {
// How long the shaving sound goes on after the last shaving step.
constexpr float kShavingTail = 0.12f;
}  // namespace

void GotButController::Start() {
  ToyShell::ShowBanner();
  if (shavingLoop) ToyShell::MuteWhileSoundOff(*shavingLoop);
}

// Sharpen pushes _shavedUntil forward at each audible step, so the loop pauses only after a gap
// longer than kShavingTail instead of stuttering between steps.
void GotButController::Update() {
  if (shavingLoop && shavingLoop->IsPlaying() && Time::Now() > _shavedUntil) shavingLoop->Pause();
}

float GotButController::PointerAngle(vec2 pointer) const {
  return Math::Angle(vec3(0, 1, 0), vec3(pointer - centerPoint, 0));
}

void GotButController::OnPointerDown(const PointerEventData& data) {
  if (_pointerId >= 0) return;
  _pointerId = data.pointerId;
  if (mainCamera && pencilTr) centerPoint = vec2(mainCamera->WorldToScreenPoint(pencilTr->transform().Position()));
  // Measured at the press, so the first drag step adds only the motion since then and not the way
  // to where the finger landed.
  wheelPrevAngle = PointerAngle(data.position);
}

void GotButController::OnDrag(const PointerEventData& data) {
  if (data.pointerId == _pointerId) Turn(data.position);
}

void GotButController::OnPointerUp(const PointerEventData& data) {
  if (data.pointerId != _pointerId) return;
  // One last step, so motion since the latest drag event still counts.
  Turn(data.position);
  _pointerId = -1;
}

void GotButController::Turn(vec2 pointer) {
  const float a = PointerAngle(pointer);
  // True means a pencil is in place and can be turned; it is false from UsedUp until the fresh
  // pencil has risen.
  if (!isShatter) {
    // The angle still follows the finger while a pencil is replaced, so the next step does not jump.
    wheelPrevAngle = a;
    return;
  }
  const vec2 offset = pointer - centerPoint;
  if (glm::dot(offset, offset) >= kMinRadius * kMinRadius) {
    // The angle is unsigned, so the side decides the sign. Clockwise on the right, 30 to 40 adds
    // 10; clockwise on the left, 150 to 140 subtracts -10 and also adds 10. A left step shaves
    // whichever way the finger goes.
    if (pointer.x > centerPoint.x) {
      wheelAngle += a - wheelPrevAngle;
    } else {
      wheelAngle -= a - wheelPrevAngle;
      Sharpen();
    }
  }
  // Kept up to date inside the dead radius too, so coming out of it causes no jump.
  wheelPrevAngle = a;
  if (Transform* holder = Holder()) holder->SetLocalEulerAngles({0, -wheelAngle, 0});
}

void GotButController::Sharpen() {
  if (par) par->Play();
  if (!pencilScale) return;
  Transform& scaled = pencilScale->transform();
  const float before = PencilHeight();
  // Never below nothing, however long the frame.
  scaled.SetLocalScale({1, std::max(0.0f, scaled.LocalScale().y - Time::DeltaTime()), 1});
  // Lifts the holder by the height just lost: 8.0 shrinking to 7.9 raises it by 0.1. This is why
  // the height is read before the scaling.
  if (Transform* holder = Holder()) holder->SetPosition(holder->Position() + vec3(0, before - PencilHeight(), 0));
  if (curls) curls->Shave(Time::DeltaTime(), Paint());
  if (shavingLoop && ToyShell::SoundOn()) {
    _shavedUntil = Time::Now() + kShavingTail;
    if (!shavingLoop->IsPlaying()) shavingLoop->Play();
  }
  // Each step takes off one frame's time, so from a scale of 1 a pencil lasts a little over 0.9
  // seconds of shaving at one step per frame.
  if (scaled.LocalScale().y < kUsedUp) UsedUp();
}

void GotButController::UsedUp() {
  // Cleared first, so that Turn stops calling Sharpen and the same stub is not counted twice.
  isShatter = false;
  ++number;
  if (numberText) numberText->text = std::to_string(number);
  Transform* holder = Holder();
  ToyShell::PlayOneShot(audioSource, audioClip);
  if (!holder) return;
  // Scale and paint change between the two moves, while the holder is down at kDropHeight. The
  // rise ends at a fixed height, which also undoes the lifts Sharpen added.
  Tweens::DOMoveY(*holder, kDropHeight, kMoveSeconds).OnComplete([this, holder] {
    if (pencilScale) pencilScale->transform().SetLocalScale(vec3(1));
    NextPaint();
    ToyShell::PlayOneShot(audioSource, clipRise);
    Tweens::DOMoveY(*holder, kRestHeight, kMoveSeconds).OnComplete([this] { isShatter = true; });
  });
}

void GotButController::NextPaint() {
  if (paints.empty() || !pencilScale) return;
  ++_paint;
  // Objects are picked by the name "Paint"; a renderer under any other name keeps its colour.
  for (MeshRenderer* renderer : pencilScale->GetComponentsInChildren<MeshRenderer>())
    if (renderer->gameObject().name == "Paint") renderer->GetMaterial().color = Paint();
}

// _paint only grows and the remainder wraps it: with 3 paints, index 3 gives the first one again.
Color GotButController::Paint() const { return paints.empty() ? Colors::white : paints[_paint % paints.size()]; }

Transform* GotButController::Holder() const { return pencilTr ? pencilTr->transform().Parent() : nullptr; }

// Only the first renderer found is measured. Without one the height is 0 both times, so Sharpen
// lifts nothing.
float GotButController::PencilHeight() const {
  const MeshRenderer* renderer = pencilScale ? pencilScale->GetComponentInChildren<MeshRenderer>() : nullptr;
  return renderer ? renderer->WorldBounds().size().y : 0;
}

void GotButController::DescribeFields(FieldWriter& w) const {
  w("pencilTr", pencilTr);
  w("pencilScale", pencilScale);
  w("par", par);
  w("audioSource", audioSource);
  w.Show("audioClip", audioClip ? audioClip->name : std::string());
  w("numberText", numberText);
  w("mainCamera", mainCamera);
  w("curls", curls);
  w("shavingLoop", shavingLoop);
  w.Show("clipRise", clipRise ? clipRise->name : std::string());
  w("paints", paints);
  w.State("wheelAngle", wheelAngle);
  w.State("centerPoint", centerPoint);
  w.State("wheelPrevAngle", wheelPrevAngle);
  w.State("isShatter", isShatter);
  w.State("number", number);
  w.State("_pointerId", _pointerId);
  w.State("_shavedUntil", _shavedUntil);
  w.State("_paint", _paint);
}

}  // namespace vindra
