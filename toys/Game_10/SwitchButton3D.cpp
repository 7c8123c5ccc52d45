// The 3D switch's move.
#include "toys/Game_10/SwitchButton3D.h"

#include "engine/core/GameObject.h"
#include "engine/core/Time.h"
#include "engine/graphics/Light.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Do_Action flips isOn at once and starts a coroutine that blends the part from nowState to the
// new pose, then records that pose. nowIe holds the running routine and so locks out a second
// move. Start only picks the resting pose: the part and the light must already agree with isOn.
void SwitchButton3D::Start() { nowState = isOn ? stateOn : stateOff; }

void SwitchButton3D::Do_Action() {
  if (nowIe) return;
  isOn = !isOn;
  nowIe = StartCoroutine(SwitchState(isOn ? stateOn : stateOff, kMoveSeconds));
}

void SwitchButton3D::Pose(const ButtonState& from, const ButtonState& to, float u) {
  if (!trans) return;
  trans->transform().SetLocalPosition(Math::Lerp(from.pos, to.pos, u));
  trans->transform().SetLocalEulerAngles(Math::Lerp(from.rot, to.rot, u));
}

Routine SwitchButton3D::SwitchState(ButtonState buttonState, float timeChange) {
  if (audioChangeClip) ToyShell::PlayEffect(audioChangeClip);
  float u = 0;
  Pose(nowState, buttonState, u);
  // Even a first step past 1 comes after this wait, so the routine can't clear nowIe before
  // Do_Action has stored its id.
  co_await NextFrame{};
  while ((u += Time::DeltaTime() / timeChange) < 1) {
    Pose(nowState, buttonState, u);
    co_await NextFrame{};
  }
  nowState = buttonState;
  if (trans) {
    trans->transform().SetLocalPosition(buttonState.pos);
    trans->transform().SetLocalEulerAngles(buttonState.rot);
  }
  // Inverts the light and doesn't read isOn, so the two stay in step only if they start out equal.
  if (pointLight) pointLight->SetEnabled(!pointLight->Enabled());
  nowIe = 0;
}

const MessageTable* SwitchButton3D::Messages() const {
  static const MessageTable table = MessageTable().On("Do_Action", &SwitchButton3D::Do_Action);
  return &table;
}

void SwitchButton3D::DescribeFields(FieldWriter& w) const {
  w("audioChangeClip", audioChangeClip);
  w("stateOn.pos", stateOn.pos);
  w("stateOn.rot", stateOn.rot);
  w("stateOff.pos", stateOff.pos);
  w("stateOff.rot", stateOff.rot);
  w.State("nowState.pos", nowState.pos);
  w.State("nowState.rot", nowState.rot);
  w("pointLight", pointLight);
  w("trans", trans);
  w("isOn", isOn);
  w.State("nowIe", nowIe);
}

}  // namespace vindra
