// The slide between two local positions and the rotary click.
#include "toys/Game_46/ButtonClickVector.h"

#include "engine/audio/AudioSource.h"
#include "engine/tween/Tweens.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

void ButtonClickVector::Start() {
  if (audioSource) ToyShell::MuteWhileSoundOff(*audioSource);
}

void ButtonClickVector::Action() {
  if (isChange) return;
  if (buttonType == ButtonType::Rotate) return CubeControl::TurnOneClick(transform(), isChange, audioSource, audioClip);
  isOpen = !isOpen;
  Tween& slide = Tweens::DOLocalMove(transform(), isOpen ? _default : _destination, CubeControl::kSlideSeconds);
  CubeControl::OnArrival(slide, isChange, [this] { CubeControl::PlayShared(audioClip); });
}

void ButtonClickVector::DescribeFields(FieldWriter& w) const {
  w("audioSource", audioSource);
  w("audioClip", audioClip);
  w("isOpen", isOpen);
  w("isChange", isChange);
  w("_default", _default);
  w("_destination", _destination);
  w("buttonType", buttonType);
}

}  // namespace vindra
