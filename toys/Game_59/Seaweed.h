// A strand of seaweed that sways slowly in the water, each strand at its own pace.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class Seaweed : public Component {
 public:
  float swayDegrees = 7;  // either way from upright
  float periodSeconds = 4;
  float phase = 0;        // 0..1 of a period, so neighbours do not sway in step

  void Update() override;
  void DescribeFields(FieldWriter& w) const override;
  Component* AddCopyTo(GameObject& to) const override { return to.AddComponent<Seaweed>(); }
};

}  // namespace vindra
