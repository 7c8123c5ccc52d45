// Behaviour of the sandbox components.
#include "toys/Sandbox/SandboxToys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/audio/AudioSource.h"
#include "engine/audio/ClipCache.h"
#include "engine/graphics/Camera.h"
#include "engine/graphics/ParticleSystem.h"
#include "engine/physics/Physics.h"
#include "toys/Kit/ToyShell.h"

namespace vindra::sandbox {

// Scaled by the frame time, so the speed doesn't depend on the frame rate: at 90 degrees a second
// a full turn takes four seconds.
void Spin::Update() { transform().Rotate({0, degreesPerSecond * Time::DeltaTime(), 0}, Space::World); }

void Hopper::Start() {
  // Read once, so every hop aims at the same height and small errors can't add up.
  _baseY = transform().LocalPosition().y;
  StartCoroutine(HopForever());
}

Routine Hopper::HopForever() {
  for (;;) {
    co_await WaitForSeconds{interval};
    ++hops;
    // Each leg takes 0.4 of the interval, so up and down fill 0.8 of it: at 0.5 seconds the hop
    // lasts 0.4 and rests for 0.1. Legs longer than half the interval would run into the next hop.
    Tweens::DOLocalMoveY(transform(), _baseY + height, interval * 0.4f).SetEase(Ease::OutQuad).SetLoops(2, LoopType::Yoyo);
  }
}

void Hopper::DescribeFields(FieldWriter& w) const {
  w("interval", interval);
  w("height", height);
  w("hops", hops);
  w("_baseY", _baseY);
}

void TapCounter::Update() {
  if (!Input::GetMouseButtonDown(0)) return;
  Camera* camera = Camera::Main();
  RaycastHit hit;
  if (!camera || !Physics::Raycast(camera->ScreenPointToRay(Input::MousePosition()), hit, 50.0f)) return;
  if (hit.gameObject() != &gameObject()) return;
  ++taps;
  ToyShell::PlayOneShot(GetComponent<AudioSource>(), Clips::Get("click"));
  Tweens::Kill(&transform(), true);
  // The pulse returns to the scale it started from, so a quick second tap that began at 1.1 would
  // leave the block at 1.1. Ending the old tween and resetting first prevents that.
  transform().SetLocalScale(vec3(1));
  Tweens::DOScale(transform(), 1.25f, 0.12f).SetLoops(2, LoopType::Yoyo);
}

void SandboxPanel::Start() {
  if (rain) ToyShell::MuteWhileSoundOff(*rain);
}

void SandboxPanel::Sparkle() {
  if (sparks) sparks->Emit(40);
  ToyShell::PlayOneShot(effects, Clips::Get("pop"));
}

void SandboxPanel::SetRain(bool on) {
  if (!rain) return;
  if (on)
    rain->Play();
  else
    rain->Stop();
}

void SandboxPanel::DescribeFields(FieldWriter& w) const {
  w("sparks", sparks);
  w("rain", rain);
  w("effects", effects);
  w.Show("raining", rain && rain->IsPlaying());
}

}  // namespace vindra::sandbox
