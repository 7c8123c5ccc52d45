// Keeps the shell's dialogs (made once, then only shown and hidden); showing one closes the
// current one first.
#pragma once

#include <functional>
#include <map>
#include <vector>

#include "core/SceneSingleton.h"
#include "ui/BaseDialog.h"

namespace vindra {

class DialogManager : public SceneSingleton<DialogManager> {
 public:
  Transform* anchorView = nullptr;  // parent of the dialog objects

  void Awake() override;
  // `param` may be the caller's local: it is copied when the set-up waits for the current dialog
  // to close.
  void ShowDialog(DialogIndex index, const DialogParam* param = nullptr, std::function<void(Component*)> callBack = {});
  // Shows the dialog above the current one without closing it.
  void ShowDialogBack(DialogIndex index, const DialogParam* param = nullptr, std::function<void(Component*)> callBack = {});
  void HideDialog(DialogIndex index);
  void HideAllDialog();

  BaseDialog* CurrentDialog() const { return currentDialog; }
  const std::vector<BaseDialog*>& DialogShows() const { return dialogShows; }
  BaseDialog* GetDialog(DialogIndex index) const;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void Present(BaseDialog* dialog, const DialogParam* param, std::function<void(Component*)> callBack);
  void Dismiss(BaseDialog* dialog, std::function<void()> then);

  std::map<DialogIndex, BaseDialog*> dicDialog;
  std::vector<BaseDialog*> dialogShows;
  BaseDialog* currentDialog = nullptr;
};

}  // namespace vindra
