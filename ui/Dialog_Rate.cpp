// The rate dialog's buttons.
#include "ui/Dialog_Rate.h"

#include "data/DataAPIController.h"
#include "engine/core/Application.h"
#include "platform/AppSettings.h"
#include "ui/DialogManager.h"

namespace vindra {

// Handles the two answers to the rating request: accepting stores the rated flag, if the data
// controller exists, before opening the store page, while declining just hides the dialog and
// leaves the flag alone.
void Dialog_Rate::RateOnclick() {
  if (DataAPIController* data = DataAPIController::Instance()) {
    std::shared_ptr<PlayerInfo> info = data->GetPlayerInfo();
    info->israte = true;
    data->UpdateInfo(info);
  }
  Application::OpenURL("market://details?id=" + AppSettings::Current().packageId);
}

void Dialog_Rate::HideRate() {
  if (DialogManager* dialogs = DialogManager::Instance()) dialogs->HideDialog(DialogIndex::DialogRate);
}

}  // namespace vindra
