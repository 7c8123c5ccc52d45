// The run-time face of the player's settings: sound, vibration, first-play and rate flags that
// toys read every frame, persisted on change, and the sound-change notification.
#pragma once

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "core/SceneSingleton.h"
#include "data/DataRecord.h"
#include "data/PlayerInfo.h"

namespace vindra {

class GameSettingMgr : public SceneSingleton<GameSettingMgr> {
 public:
  // Called in subscription order when the sound flag changes, while IsSoundOn() still reads the
  // previous value. Emptied whenever the user leaves a toy.
  std::vector<std::function<void()>> OnSoundChange;

  // Mirrors the player record's flags and follows its later changes; then `callBack`.
  void Initilize(const std::function<void()>& callBack = {});
  void ClearListernerOnSoundChange() { OnSoundChange.clear(); }

  // Setters persist a change through the data controller; setting the current value does nothing.
  bool IsSoundOn() const { return isSoundOn; }
  void SetIsSoundOn(bool value) { SetFlag(isSoundOn, &PlayerInfo::sound, value); }
  bool IsVibration() const { return isVibration; }
  void SetIsVibration(bool value) { SetFlag(isVibration, &PlayerInfo::vibrate, value); }
  bool IsFirstPlay() const { return isFirstPlay; }
  void SetIsFirstPlay(bool value) { SetFlag(isFirstPlay, &PlayerInfo::isfirstplay, value); }
  bool IsRate() const { return isRate; }
  void SetIsRate(bool value) { SetFlag(isRate, &PlayerInfo::israte, value); }

  // The current toy visit, not persisted: when it opened (app seconds) and its analytics name.
  float TimeStartLevel() const { return timeStartLevel; }
  void SetTimeStartLevel(float seconds) { timeStartLevel = seconds; }
  const std::string& NameLevelPlay() const { return nameLevelPlay; }
  void SetNameLevelPlay(std::string name) { nameLevelPlay = std::move(name); }

  void OnDestroy() override;
  void DescribeFields(FieldWriter& w) const override;

 private:
  void SetFlag(bool& field, bool PlayerInfo::*member, bool value);
  void OnInfoChanged(const DataValue& record);

  std::shared_ptr<PlayerInfo> playerInfo;
  bool isSoundOn = true;
  bool isVibration = true;
  bool isFirstPlay = false;
  bool isRate = false;
  float timeStartLevel = 0;
  std::string nameLevelPlay;
};

}  // namespace vindra
