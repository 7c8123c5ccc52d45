// The rate rule of the home screen.
#include "ui/StartView.h"

#include "data/DataAPIController.h"
#include "ui/DialogManager.h"

namespace vindra {

void StartView::On_Show(Component*) {
  if (DataAPIController* data = DataAPIController::Instance()) playerInfo = data->GetPlayerInfo();
  // Only the second appearance (the first return from a toy) may ask: every other run for a
  // player who has not rated, every time for one who has.
  if (number == 1 && playerInfo) {
    bool ask = playerInfo->israte || playerInfo->seasonumber % 2 == 0;
    if (ask)
      if (DialogManager* dialogs = DialogManager::Instance()) dialogs->ShowDialog(DialogIndex::DialogRate);
  }
  ++number;
}

void StartView::DescribeFields(FieldWriter& w) const {
  BaseView::DescribeFields(w);
  w("number", number);
  w.Show("playerInfo.israte", playerInfo ? playerInfo->israte : false);
  w.Show("playerInfo.seasonumber", playerInfo ? playerInfo->seasonumber : 0);
}

}  // namespace vindra
