// The flat switch's swap.
#include "toys/Game_10/SwitchButton.h"

#include "engine/graphics/SpriteRenderer.h"
#include "toys/Kit/ToyShell.h"

namespace vindra {

// A renderer showing neither picture counts as on: its first tap shows the off picture.
void SwitchButton::Do_Action() {
  ToyShell::PlayEffect(audioClip);
  if (_sprite) _sprite->sprite = _sprite->sprite == _Sprite_Off ? _Sprite_On : _Sprite_Off;
}

const MessageTable* SwitchButton::Messages() const {
  static const MessageTable table = MessageTable().On("Do_Action", &SwitchButton::Do_Action);
  return &table;
}

void SwitchButton::DescribeFields(FieldWriter& w) const {
  w("_sprite", _sprite);
  w("_Sprite_On", _Sprite_On);
  w("_Sprite_Off", _Sprite_Off);
  w("audioClip", audioClip);
}

}  // namespace vindra
