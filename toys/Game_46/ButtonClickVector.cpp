// The slide between two local positions and the rotary click.
#include "toys/Game_46/ButtonClickVector.h"

#include "engine/tween/Tweens.h"

namespace vindra {

void ButtonClickVector::Start() { CubeControl::MuteOwnWithTheSoundSwitch(audioSource); }

// The pairing of state and place is ButtonClick's the other way round: open rests at _default.
void ButtonClickVector::Action() {
  CubeControl::ClickOrSlide(*this, [this](bool open) -> Tween& {
    return Tweens::DOLocalMove(transform(), open ? _default : _destination, CubeControl::kSlideSeconds);
  });
}

void ButtonClickVector::DescribeFields(FieldWriter& w) const { CubeControl::DescribeClickOrSlide(*this, w); }

}  // namespace vindra
