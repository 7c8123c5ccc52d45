// A pop-up panel above the current view, shown and hidden by the dialog manager with a scale
// animation.
#pragma once

#include <functional>

#include "engine/core/Component.h"
#include "ui/DialogIndex.h"

namespace vindra {

class BaseDialogAnimation;

class BaseDialog : public Component {
 public:
  DialogIndex index = DialogIndex::DialogMessage;
  BaseDialogAnimation* baseDialogAnimation = nullptr;

  virtual void OnSetup(const DialogParam* /*param*/) {}
  virtual void OnShowComplete() {}
  virtual void OnHideComplete() {}

  // Grows in; then `callBack` (null argument), then OnShowComplete.
  void On_Show(std::function<void(Component*)> callBack);
  // Shrinks away; then `callBack`, then OnHideComplete.
  void On_Hide(std::function<void()> callBack);
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
