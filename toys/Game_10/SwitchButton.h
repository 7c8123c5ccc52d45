// A flat switch drawn as a picture: every tap clicks and swaps its on and off pictures.
#pragma once

#include <memory>

#include "engine/core/Component.h"

namespace vindra {

struct AudioClip;
class SpriteRenderer;
class Texture;

class SwitchButton : public Component {
 public:
  SpriteRenderer* _sprite = nullptr;
  std::shared_ptr<Texture> _Sprite_On, _Sprite_Off;
  std::shared_ptr<const AudioClip> audioClip;

  void Do_Action();

  const MessageTable* Messages() const override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
