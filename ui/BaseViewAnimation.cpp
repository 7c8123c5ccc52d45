// View fades.
#include "ui/BaseViewAnimation.h"

#include "engine/ui/CanvasGroup.h"
#include "engine/ui/UiTweens.h"
#include "ui/ShellTimings.h"

namespace vindra {

// Fades the view's canvas group and tells the caller when the tween ends, on unscaled time so that
// a zero time scale cannot leave a view half faded.
void BaseViewAnimation::On_ShowView(std::function<void(Component*)> callBack) {
  Tweens::DOFade(*canvasGroup, 1.0f, ShellTimings::viewFade).SetUpdate(true).OnComplete([callBack = std::move(callBack)] {
    if (callBack) callBack(nullptr);
  });
}

void BaseViewAnimation::On_HideView(std::function<void()> callBack) {
  // The callback is moved into the tween's completion, which owns it until the fade ends.
  Tweens::DOFade(*canvasGroup, 0.0f, ShellTimings::viewFade).SetUpdate(true).OnComplete([callBack = std::move(callBack)] {
    if (callBack) callBack();
  });
}

void BaseViewAnimation::DescribeFields(FieldWriter& w) const { w("canvasGroup", canvasGroup); }

}  // namespace vindra
