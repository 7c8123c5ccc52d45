// The pen-barrel dial: grabbed and turned round with a circling finger, rattling as it goes.
#pragma once

#include "engine/core/Component.h"
#include "toys/Game_46/ControlSupport.h"
#include "toys/Game_46/DialDrag.h"

namespace vindra {

class ButtonRotate : public Component {
 public:
  GameObject* pencilTr = nullptr;  // the dial's handle, at its centre; its parent is what turns
  DialDrag wheel{pencilTr, DialDrag::Turn::KeepY};

  void Start() override { wheel.Start(); }
  void Update() override { wheel.Step(); }
  void Action() { wheel.Grab(); }
  void DeAction() { wheel.Release(); }
  void OnDrag() { wheel.OnDrag(); }
  const MessageTable* Messages() const override { return CubeControl::Messages<ButtonRotate>(); }
  void DescribeFields(FieldWriter& w) const override {
    w("pencilTr", pencilTr);
    wheel.DescribeFields(w);
  }
};

}  // namespace vindra
