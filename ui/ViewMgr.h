// Keeps the shell's full-screen views (made once, then only shown and hidden) and cross-fades
// between them: the current view fades out, then the next fades in.
#pragma once

#include <functional>
#include <map>

#include "core/SceneSingleton.h"
#include "ui/BaseView.h"

namespace vindra {

class ViewMgr : public SceneSingleton<ViewMgr> {
 public:
  Transform* anchorView = nullptr;  // parent of the view objects

  void Awake() override;
  // `param` may be the caller's local: it is copied when the set-up waits for the current view to
  // fade out.
  void SwitchView(ViewIndex viewIndex, const ParamView* param = nullptr, std::function<void(Component*)> callBack = {});
  void HideCurrentView(std::function<void(Component*)> callBack = {});
  BaseView* NowView() const { return _nowView; }
  BaseView* GetView(ViewIndex viewIndex) const;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void ShowAsCurrent(BaseView* view, const ParamView* param, std::function<void(Component*)> callBack);

  std::map<ViewIndex, BaseView*> dictionary_View;
  BaseView* _nowView = nullptr;
};

}  // namespace vindra
