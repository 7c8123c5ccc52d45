// View creation and switching.
#include "ui/ViewMgr.h"

#include "engine/core/Resources.h"
#include "ui/ParamCopy.h"

namespace vindra {

// Creates the views once, keeps them inactive by index and shows one at a time. A switch hides the
// current view first, and the completion of that hide turns it off and calls ShowAsCurrent, so the
// next view is set up only then. The first switch, made here, has nothing to hide and shows its
// view directly.
void ViewMgr::Awake() {
  for (ViewIndex index : ViewConfig::viewIndices) {
    GameObject* object = Resources::Instantiate("View/" + ViewName(index), anchorView);
    BaseView* view = object ? object->GetComponent<BaseView>() : nullptr;
    assert(view && "every view template must carry a BaseView");
    // Where asserts are compiled out, a bad template is passed over and GetView returns null for
    // its index.
    if (!view) continue;
    object->SetActive(false);
    dictionary_View[index] = view;
  }
  SwitchView(ViewIndex::EmptyView);
}

BaseView* ViewMgr::GetView(ViewIndex viewIndex) const {
  auto it = dictionary_View.find(viewIndex);
  return it == dictionary_View.end() ? nullptr : it->second;
}

void ViewMgr::ShowAsCurrent(BaseView* view, const ParamView* param, std::function<void(Component*)> callBack) {
  // Overlapping switches: the later one decides, and only its view stays up.
  for (auto& [index, other] : dictionary_View)
    if (other != view && other->gameObject().ActiveSelf()) other->gameObject().SetActive(false);
  _nowView = view;
  view->gameObject().SetActive(true);
  view->On_Setup(param);
  view->OnShow(std::move(callBack));
}

void ViewMgr::SwitchView(ViewIndex viewIndex, const ParamView* param, std::function<void(Component*)> callBack) {
  BaseView* next = GetView(viewIndex);
  assert(next && "SwitchView to a view that was never created");
  if (!next) return;
  if (!_nowView) {
    ShowAsCurrent(next, param, std::move(callBack));
    return;
  }
  BaseView* old = _nowView;
  // The hide may finish after the caller's parameter is gone, so a copy travels with the callback.
  // Until then _nowView still names the old view. Switching to the view already up also works: it
  // is turned off, then on and set up again.
  old->OnHide([this, old, next, kept = CopyParam(param), callBack = std::move(callBack)]() mutable {
    old->gameObject().SetActive(false);
    ShowAsCurrent(next, kept.get(), std::move(callBack));
  });
}

void ViewMgr::HideCurrentView(std::function<void(Component*)> callBack) {
  if (!_nowView) return;
  BaseView* view = _nowView;
  // The view's On_Hide follows this completion, as OnHide runs it after the callback.
  view->OnHide([this, view, callBack = std::move(callBack)] {
    view->gameObject().SetActive(false);
    // Another switch may have finished in the meantime, and the view it made current must not be
    // forgotten.
    if (_nowView == view) _nowView = nullptr;
    if (callBack) callBack(nullptr);
  });
}

void ViewMgr::DescribeFields(FieldWriter& w) const {
  w.Show("anchorView", anchorView ? &anchorView->gameObject() : nullptr);
  w("_nowView", _nowView);
}

}  // namespace vindra
