// Showing and hiding a dialog through its animation.
#include "ui/BaseDialog.h"

#include "ui/BaseDialogAnimation.h"

namespace vindra {

// Hands the showing and hiding of a dialog to its animation component and, when that reports the
// end, runs the caller's callback before the subclass hook.
std::string DialogName(DialogIndex index) {
  return index == DialogIndex::DialogRate ? "DialogRate" : "DialogMessage";
}

void BaseDialog::On_Show(std::function<void(Component*)> callBack) {
  baseDialogAnimation->OnShowView([this, callBack = std::move(callBack)](Component* arg) {
    if (callBack) callBack(arg);
    OnShowComplete();
  });
}

void BaseDialog::On_Hide(std::function<void()> callBack) {
  baseDialogAnimation->OnHideView([this, callBack = std::move(callBack)] {
    if (callBack) callBack();
    // DialogManager::Dismiss deactivates the object in its callback, so a dialog it closes is
    // already inactive here.
    OnHideComplete();
  });
}

void BaseDialog::DescribeFields(FieldWriter& w) const {
  w.Show("index", static_cast<int>(index));
  w("baseDialogAnimation", baseDialogAnimation);
}

}  // namespace vindra
