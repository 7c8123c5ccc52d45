// The first-launch player record.
#include "data/PlayerInfo.h"

namespace vindra {

// Builds a new record on each call with first play, vibration and sound on, unlike the all-false
// member defaults.
std::shared_ptr<PlayerInfo> PlayerInfo::CreateDefault() {
  auto info = std::make_shared<PlayerInfo>();
  info->isfirstplay = true;
  info->vibrate = true;
  info->sound = true;
  info->israte = false;
  info->musicnumber = 1.0;
  info->seasonumber = 0;
  return info;
}

}  // namespace vindra
