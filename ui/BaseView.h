// A full-screen view of the shell, shown and hidden by the view manager with a fade.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "ui/ViewIndex.h"

namespace vindra {

class BaseViewAnimation;

class BaseView : public Component {
 public:
  ViewIndex viewIndex = ViewIndex::EmptyView;
  BaseViewAnimation* baseViewAnimation = nullptr;

  // Steps a view may override, in this order.
  virtual void On_Setup(const ParamView* /*param*/) {}
  virtual void On_Show(Component* /*data*/) {}
  virtual void On_Hide() {}

  // Fades in; then `callBack` (null argument), then On_Show.
  void OnShow(std::function<void(Component*)> callBack);
  // Fades out; then `callBack`, then On_Hide.
  void OnHide(std::function<void()> callBack);
  void DescribeFields(FieldWriter& w) const override;
};

class EmptyView : public BaseView {};

}  // namespace vindra
