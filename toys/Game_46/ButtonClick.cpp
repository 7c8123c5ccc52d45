// The slide along local x and the rotary click.
#include "toys/Game_46/ButtonClick.h"

#include "engine/tween/Tweens.h"

namespace vindra {

void ButtonClick::Start() { CubeControl::MuteOwnWithTheSoundSwitch(audioSource); }

void ButtonClick::Action() {
  CubeControl::ClickOrSlide(*this, [this](bool open) -> Tween& {
    return Tweens::DOLocalMoveX(transform(), open ? _destination : _default, CubeControl::kSlideSeconds);
  });
}

void ButtonClick::DescribeFields(FieldWriter& w) const { CubeControl::DescribeClickOrSlide(*this, w); }

}  // namespace vindra
