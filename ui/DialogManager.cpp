// Dialog creation, showing and hiding.
#include "ui/DialogManager.h"

#include "engine/core/Resources.h"
#include "ui/ParamCopy.h"

namespace vindra {

// Creates every dialog once, inactive, and afterwards only presents and dismisses them. The
// current dialog is the one a new ShowDialog must close first, while dialogShows lists all that
// are up, including those being hidden. Replacing a dialog is asynchronous: the next is presented
// from the completion of the old one's hide animation.
void DialogManager::Awake() {
  for (DialogIndex index : DialogConfig::indices) {
    GameObject* object = Resources::Instantiate("Dialog/" + DialogName(index), anchorView);
    BaseDialog* dialog = object ? object->GetComponent<BaseDialog>() : nullptr;
    assert(dialog && "every dialog template must carry a BaseDialog");
    if (!dialog) continue;
    object->SetActive(false);
    dicDialog[index] = dialog;
  }
}

BaseDialog* DialogManager::GetDialog(DialogIndex index) const {
  auto it = dicDialog.find(index);
  return it == dicDialog.end() ? nullptr : it->second;
}

// Makes the dialog current even when called by ShowDialogBack; the one beneath then stays in
// dialogShows but is no longer current.
void DialogManager::Present(BaseDialog* dialog, const DialogParam* param, std::function<void(Component*)> callBack) {
  currentDialog = dialog;
  dialog->transform().SetAsLastSibling();
  dialog->gameObject().SetActive(true);
  dialog->OnSetup(param);
  dialog->On_Show(std::move(callBack));
  dialogShows.push_back(dialog);
}

void DialogManager::Dismiss(BaseDialog* dialog, std::function<void()> then) {
  dialog->On_Hide([this, dialog, then = std::move(then)] {
    if (auto it = std::find(dialogShows.begin(), dialogShows.end(), dialog); it != dialogShows.end()) dialogShows.erase(it);
    // Must precede `then`: when a dialog replaces itself, the reverse order would switch off the
    // panel just presented.
    dialog->gameObject().SetActive(false);
    if (then) then();
  });
}

void DialogManager::ShowDialog(DialogIndex index, const DialogParam* param, std::function<void(Component*)> callBack) {
  BaseDialog* dialog = GetDialog(index);
  assert(dialog && "ShowDialog of a dialog that was never created");
  if (!dialog) return;
  if (!currentDialog) {
    Present(dialog, param, std::move(callBack));
    return;
  }
  // The parameter is cloned because the caller's may be gone when the hide ends; `mutable` lets
  // the stored callback be moved out.
  Dismiss(currentDialog, [this, dialog, kept = CopyParam(param), callBack = std::move(callBack)]() mutable {
    Present(dialog, kept.get(), std::move(callBack));
  });
}

void DialogManager::ShowDialogBack(DialogIndex index, const DialogParam* param, std::function<void(Component*)> callBack) {
  if (BaseDialog* dialog = GetDialog(index)) Present(dialog, param, std::move(callBack));
}

void DialogManager::HideDialog(DialogIndex index) {
  BaseDialog* dialog = GetDialog(index);
  if (!dialog) return;
  // Cleared at once, so a ShowDialog during the shrinking presents immediately instead of waiting.
  if (currentDialog == dialog) currentDialog = nullptr;
  Dismiss(dialog, {});
}

void DialogManager::HideAllDialog() {
  currentDialog = nullptr;
  std::vector<BaseDialog*> shown;
  // Emptying the member first keeps the loop valid if a hook changes dialogShows.
  shown.swap(dialogShows);
  for (BaseDialog* dialog : shown) {
    dialog->On_Hide({});
    dialog->gameObject().SetActive(false);
  }
}

void DialogManager::DescribeFields(FieldWriter& w) const {
  w.Show("anchorView", anchorView ? &anchorView->gameObject() : nullptr);
  w("currentDialog", currentDialog);
  w("dialogShows", dialogShows);
}

}  // namespace vindra
