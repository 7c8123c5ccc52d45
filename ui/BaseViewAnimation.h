// The cross-fade of a view: its transparency group to 1 or 0 in 0.5 s of unscaled time.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace vindra {

class CanvasGroup;

class BaseViewAnimation : public Component {
 public:
  CanvasGroup* canvasGroup = nullptr;

  // `callBack` gets a null argument, as every view callback does.
  virtual void On_ShowView(std::function<void(Component*)> callBack);
  virtual void On_HideView(std::function<void()> callBack);
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
