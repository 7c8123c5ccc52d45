// The slide along local x and the rotary click.
#include "toys/Game_46/ButtonClick.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void ButtonClick::Start() {
  if (audioSource) ToyShell::MuteWhileSoundOff(*audioSource);
}

void ButtonClick::Action() {
  if (isChange) return;
  if (buttonType == ButtonType::Rotate) return CubeControl::TurnOneClick(transform(), isChange, audioSource, audioClip);
  isOpen = !isOpen;
  Tween& slide = Tweens::DOLocalMoveX(transform(), isOpen ? _destination : _default, CubeControl::kSlideSeconds);
  CubeControl::OnArrival(slide, isChange, [this] { CubeControl::PlayShared(audioClip); });
}

void ButtonClick::DescribeFields(FieldWriter& w) const {
  w("audioSource", audioSource);
  w("audioClip", audioClip);
  w("isOpen", isOpen);
  w("isChange", isChange);
  w("_default", _default);
  w("_destination", _destination);
  w("buttonType", buttonType);
}

}  // namespace vindra
