// The message dialog's set-up and close button.
#include "ui/Dialog_Message.h"

#include "engine/ui/Button.h"
#include "engine/ui/Text.h"
#include "ui/DialogManager.h"

namespace vindra {

// Fills the panel from its parameter and wires the close button. A click hides the dialog before
// running the close action, so the manager has no current dialog by then and one opened by the
// action appears without waiting.
void Dialog_Message::Start() {
  btn_Close->onClick.AddListener([this] {
    if (DialogManager* dialogs = DialogManager::Instance()) dialogs->HideDialog(DialogIndex::DialogMessage);
    if (closeAction) closeAction();  // at once, not after the panel has shrunk away
  });
}

void Dialog_Message::OnSetup(const DialogParam* param) {
  const auto* message = dynamic_cast<const DialogMessageParam*>(param);
  assert(message && "the message dialog needs a DialogMessageParam");
  if (!message) return;
  // Replaced on every set-up, so an empty callback also clears the action of the previous message.
  closeAction = message->callBack;
  _txt_Title->text = message->_title;
  _txt_Body->text = message->_bodyText;
}

void Dialog_Message::DescribeFields(FieldWriter& w) const {
  BaseDialog::DescribeFields(w);
  w("btn_Close", btn_Close);
  w("_txt_Title", _txt_Title);
  w("_txt_Body", _txt_Body);
  w.Show("closeAction", static_cast<bool>(closeAction));
}

}  // namespace vindra
