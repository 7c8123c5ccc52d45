// A roller of the shredder, turning about its own x axis.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class ShredRotate : public Component {
 public:
  float _speed = 0;  // degrees per second

  void Start() override { thisTrans = &transform(); }
  void Update() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  Transform* thisTrans = nullptr;
};

}  // namespace vindra
