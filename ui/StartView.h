// The home screen over the home menu scene; on the first return from a toy it may invite the user
// to rate the app.
#pragma once

#include <memory>

#include "data/PlayerInfo.h"
#include "ui/BaseView.h"

namespace vindra {

class StartView : public BaseView {
 public:
  std::shared_ptr<PlayerInfo> playerInfo;  // re-read at each show
  int number = 0;                          // how often the home screen has appeared this run

  void On_Show(Component* data) override;
  void DescribeFields(FieldWriter& w) const override;
};

}  // namespace vindra
