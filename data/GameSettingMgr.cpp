// Settings: mirroring, persisting and the sound-change notification.
#include "data/GameSettingMgr.h"

#include "data/DataAPIController.h"
#include "data/DataPath.h"
#include "data/DataTrigger.h"

namespace vindra {

void GameSettingMgr::Initilize(const std::function<void()>& callBack) {
  DataTrigger::RegisterValueChange(DataPath::INFO, ValueChangeListener::Of(this, &GameSettingMgr::OnInfoChanged));
  playerInfo = DataAPIController::Instance()->GetPlayerInfo();
  isSoundOn = playerInfo->sound;
  isVibration = playerInfo->vibrate;
  isRate = playerInfo->israte;
  isFirstPlay = playerInfo->isfirstplay;
  if (callBack) callBack();
}

void GameSettingMgr::SetFlag(bool& field, bool PlayerInfo::*member, bool value) {
  if (value != field && playerInfo) {  // before Initilize there is no record to persist to
    (*playerInfo).*member = value;
    DataAPIController::Instance()->UpdateInfo(playerInfo);
  }
  field = value;
}

void GameSettingMgr::OnInfoChanged(const DataValue& record) {
  // The setter has already written the new flag into the held record, so it and the field
  // disagree exactly while a sound change is being announced.
  if (playerInfo && isSoundOn != playerInfo->sound) {
    std::vector<std::function<void()>> callbacks = OnSoundChange;  // a callback may subscribe
    for (const auto& callback : callbacks)
      if (callback) callback();
  }
  if (auto info = DataAs<PlayerInfo>(record)) playerInfo = std::move(info);
}

void GameSettingMgr::OnDestroy() {
  DataTrigger::UnRegisterValueChange(DataPath::INFO, ValueChangeListener::Of(this, &GameSettingMgr::OnInfoChanged));
}

void GameSettingMgr::DescribeFields(FieldWriter& w) const {
  w("isSoundOn", isSoundOn);
  w("isVibration", isVibration);
  w("isFirstPlay", isFirstPlay);
  w("isRate", isRate);
  w.Show("OnSoundChange", static_cast<int>(OnSoundChange.size()));
  w("timeStartLevel", timeStartLevel);
  w("nameLevelPlay", nameLevelPlay);
}

}  // namespace vindra
