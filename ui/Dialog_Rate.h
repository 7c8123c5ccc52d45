// The rate dialog: invites the user to rate the app on its store page.
#pragma once

#include "ui/BaseDialog.h"

namespace vindra {

class Dialog_Rate : public BaseDialog {
 public:
  // Marks the player as having rated, saves it, and opens the store page; the dialog stays open.
  void RateOnclick();
  void HideRate();
};

}  // namespace vindra
