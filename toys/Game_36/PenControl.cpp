// The pen's clicks and counter.
#include "toys/Game_36/PenControl.h"

#include <string>

#include "engine/audio/AudioClip.h"
#include "engine/audio/AudioSource.h"
#include "engine/core/GameObject.h"
#include "engine/input/Input.h"
#include "engine/tween/Tweens.h"
#include "engine/ui/PointerOverWidget.h"
#include "engine/ui/Text.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// Turns presses into one plunger move at a time: Update filters the press, Click starts the tween
// and Arrived settles the state when it lands. isChange is the lock between them, set in Click and
// released on arrival. Since isOpen is changed only in Arrived, a killed move leaves it as it was,
// and the next tap heads for the same end again.
void PenControl::Start() { ToyShell::ShowBanner(); }

void PenControl::Update() {
  // A move whose tween was killed never arrives: the pen takes taps again.
  if (isChange && !_move.IsActive()) isChange = false;
  if (!Input::GetMouseButtonDown(0) || isChange || !tran || PointerOverWidget()) return;
  Click();
}

void PenControl::Click() {
  isChange = true;
  const bool goingUp = isOpen;
  // The tween may outlast this component, so its callback checks a Ref instead of using a bare
  // this.
  const Ref<PenControl> self(this);
  _move = Tweens::DOMove(tran->transform(), goingUp ? kUp : kDown, kMoveSeconds).OnComplete([self, goingUp] {
    if (self) self->Arrived(goingUp);
  });
  if (_audioSource) _audioSource->SetPitch(goingUp ? pitchUp : pitchDown);
  ToyShell::PlayOneShot(_audioSource.Get(), audioClip);
  ToyShell::Haptic();
}

void PenControl::Arrived(bool wentUp) {
  if (wentUp) {
    isOpen = false;
  } else {
    ++number;
    ShowNumber();
    isOpen = true;
  }
  isChange = false;
}

// The new count springs up a little, so that the eye catches it.
void PenControl::ShowNumber() {
  if (!_txtNumber) return;
  _txtNumber->text = std::to_string(number);
  Transform& label = _txtNumber->transform();
  // A down click can follow the last one after two moves, 0.2 s, while the 0.25 s spring is still
  // running; two tweens would then fight over the scale.
  Tweens::Kill(&label);
  label.SetLocalScale(vec3(1.18f));
  Tweens::DOScale(label, vec3(1), 0.25f).SetEase(Ease::OutBack);
}

void PenControl::DescribeFields(FieldWriter& w) const {
  w("tran", tran);
  w("_audioSource", _audioSource);
  w("audioClip", audioClip);
  w("_txtNumber", _txtNumber);
  w("pitchDown", pitchDown);
  w("pitchUp", pitchUp);
  w.State("number", number);
  w.State("isOpen", isOpen);
  w.State("isChange", isChange);
  w.Show("_move", _move.IsActive());
}

}  // namespace vindra
