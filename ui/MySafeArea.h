// Shrinks a panel vertically so that it stays inside the screen's safe area (clear of notches
// and system bars), in the units of the canvas's reference resolution.
#pragma once

#include "engine/core/Component.h"

namespace vindra {

class Canvas;

class MySafeArea : public Component {
 public:
  Ref<Canvas> canvasScaler;  // the first canvas of the loaded scenes, found at start (it may go with its scene)
  float bottomUnits = 0;
  float topUnits = 0;

  void Start() override;
  void ApplyVerticalSafeArea();
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
