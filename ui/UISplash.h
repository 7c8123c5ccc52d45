// The splash cover over the first seconds after start; it hides itself when its time is up.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class UISplash : public Component {
 public:
  float timecout = 4;  // seconds left
  bool isCout = true;

  void Update() override;
  void DescribeFields(FieldWriter& w) const override {
    w("timecout", timecout);
    w("isCout", isCout);
  }
};

}  // namespace vindra
