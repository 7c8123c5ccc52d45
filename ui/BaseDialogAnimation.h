// A dialog panel's scale animation: to 1 or 0 in 0.25 s of unscaled time.
#pragma once

#include <functional>

#include "engine/core/Component.h"

namespace vindra {

class RectTransform;

class BaseDialogAnimation : public Component {
 public:
  void Awake() override;
  virtual void OnShowView(std::function<void(Component*)> callBack);
  virtual void OnHideView(std::function<void()> callBack);
  void DescribeFields(FieldWriter& w) const override;

 private:
  RectTransform* _rectTransform = nullptr;
};

}  // namespace vindra
