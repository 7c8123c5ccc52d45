// Showing and hiding a view through its animation.
#include "ui/BaseView.h"

#include "ui/BaseViewAnimation.h"

namespace vindra {

// Maps view indices to names and drives a view's fade: the animation component does the fading,
// and its completion runs the caller's callback before the view's own hook.
std::string ViewName(ViewIndex index) {
  switch (index) {
    case ViewIndex::EmptyView: return "EmptyView";
    case ViewIndex::StartView: return "StartView";
    case ViewIndex::PlayView: return "PlayView";
  }
  // Reached only by a value that matches no case above.
  return "EmptyView";
}

void BaseView::OnShow(std::function<void(Component*)> callBack) {
  baseViewAnimation->On_ShowView([this, callBack = std::move(callBack)](Component* arg) {
    if (callBack) callBack(arg);
    On_Show(arg);
  });
}

void BaseView::OnHide(std::function<void()> callBack) {
  baseViewAnimation->On_HideView([this, callBack = std::move(callBack)] {
    if (callBack) callBack();
    // Comes last, so the hook sees whatever state the callback left.
    On_Hide();
  });
}

void BaseView::DescribeFields(FieldWriter& w) const {
  w.Show("viewIndex", static_cast<int>(viewIndex));
  w("baseViewAnimation", baseViewAnimation);
}

}  // namespace vindra
