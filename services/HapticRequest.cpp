// Vibration-gated haptics.
#include "services/HapticRequest.h"

#include "data/GameSettingMgr.h"
#include "engine/haptics/Haptics.h"

namespace vindra {

namespace {
// Both requests pass through this one gate, which reads the vibration setting anew on each call;
// without a settings instance nothing plays or vibrates.
bool VibrationAllowed() {
  GameSettingMgr* settings = GameSettingMgr::Instance();
  return settings && settings->IsVibration();
}
}  // namespace

void HapticRequest::MediumImpact() {
  if (VibrationAllowed()) Haptics::Play(HapticKind::MediumImpact);
}

void HapticRequest::DeviceVibration() {
  if (VibrationAllowed()) Haptics::Vibrate();
}

}  // namespace vindra
