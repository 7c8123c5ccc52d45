// Behaviour of the sandbox components.
#include "app/sandbox/SandboxToys.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"

namespace vindra::sandbox {

// Spin turns by elapsed time, Hopper starts tweens from a routine, and TapCounter answers presses.
void Spin::Update() { transform().Rotate({0, degreesPerSecond * Time::DeltaTime(), 0}, Space::World); }

void Hopper::Start() {
  _baseY = transform().LocalPosition().y;
  StartCoroutine(HopForever());
}

Routine Hopper::HopForever() {
  for (;;) {
    co_await WaitForSeconds{interval};
    ++hops;
    // Up and down take 0.4 of the interval each, 0.4 s of the default 0.5 s, so a hop lands before
    // the next begins.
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
  ++taps;
  Tweens::Kill(&transform(), true);
  // Starting again from 1 keeps quick taps from stacking their pulses.
  transform().SetLocalScale(vec3(1));
  Tweens::DOScale(transform(), 1.25f, 0.12f).SetLoops(2, LoopType::Yoyo);
}

}  // namespace vindra::sandbox
