// The gear: grabbed and turned round with a circling finger, knocking its teeth as it goes; it
// turns flat in its face, its local y held at 0.
#pragma once

#include "engine/core/Component.h"
#include "toys/Game_46/ControlSupport.h"
#include "toys/Game_46/DialDrag.h"

namespace vindra {

class FidgetCube_Gear : public Component {
 public:
  GameObject* gearTr = nullptr;  // the gear's hub, at its centre; its parent is what turns
  DialDrag wheel{gearTr, DialDrag::Turn::ZeroY};

  void Start() override { wheel.Start(); }
  void Update() override { wheel.Step(); }
  void Action() { wheel.Grab(); }
  void DeAction() { wheel.Release(); }
  void OnDrag() { wheel.OnDrag(); }
  const MessageTable* Messages() const override { return CubeControl::Messages<FidgetCube_Gear>(); }
  void DescribeFields(FieldWriter& w) const override {
    w("gearTr", gearTr);
    wheel.DescribeFields(w);
  }
};

}  // namespace vindra
