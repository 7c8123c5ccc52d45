// Dialog scale animations.
#include "ui/BaseDialogAnimation.h"

#include "engine/tween/Tweens.h"
#include "engine/ui/RectTransform.h"
#include "ui/ShellTimings.h"

namespace vindra {

// Tweens the panel's scale and passes the end of the tween on to the caller; SetUpdate(true) keeps
// it running on unscaled time, so a dialog still opens and closes while the game is paused.
void BaseDialogAnimation::Awake() { _rectTransform = GetComponent<RectTransform>(); }

void BaseDialogAnimation::OnShowView(std::function<void(Component*)> callBack) {
  Tweens::DOScale(transform(), 1.0f, ShellTimings::dialogScale).SetUpdate(true).OnComplete([callBack = std::move(callBack)] {
    // BaseDialog::On_Show forwards this null to the caller's callback, which must not dereference
    // it.
    if (callBack) callBack(nullptr);
  });
}

void BaseDialogAnimation::OnHideView(std::function<void()> callBack) {
  Tweens::DOScale(transform(), 0.0f, ShellTimings::dialogScale).SetUpdate(true).OnComplete([callBack = std::move(callBack)] {
    if (callBack) callBack();
  });
}

void BaseDialogAnimation::DescribeFields(FieldWriter& w) const { w("_rectTransform", _rectTransform); }

}  // namespace vindra
