// The facade through which the shell and the toys read and write the player's records.
#pragma once

#include <functional>
#include <memory>

#include "core/SceneSingleton.h"
#include "data/AppInfor.h"
#include "data/DataBaseModel.h"
#include "data/PlayerInfo.h"

namespace vindra {

class DataAPIController : public SceneSingleton<DataAPIController> {
 public:
  Ref<DataBaseModel> model;  // configured: the store beside this controller

  void Start() override;
  // Loads or creates the record tree, then `callBack` (start-up chain).
  void InitData(const std::function<void()>& callBack);
  // The live records inside the tree: a change made on them is seen by every reader at once, but
  // notified and saved only by the next update.
  std::shared_ptr<PlayerInfo> GetPlayerInfo() const;
  std::shared_ptr<AppInfor> GetAppInfo() const;
  // Assigns the record, tells the path's listeners and saves.
  void UpdateInfo(const std::shared_ptr<PlayerInfo>& playerInfo);
  void UpdateAppInfor(const std::shared_ptr<AppInfor>& appInfor);

  void DescribeFields(FieldWriter& w) const override { w("model", model); }

 private:
  DataBaseModel& Model() const;
};

}  // namespace vindra
