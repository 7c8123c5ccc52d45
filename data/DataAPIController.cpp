// The data facade over the configured store.
#include "data/DataAPIController.h"

#include <cassert>

#include "data/DataPath.h"

namespace vindra {

// Forwards each call to the configured model, supplying the path that belongs to the record type.
// Every call passes through this check, so model must be assigned before the first one.
DataBaseModel& DataAPIController::Model() const {
  assert(model && "DataAPIController.model is not set: put a DataBaseModel beside it and assign it");
  return *model;
}

// Does the same load as InitData; whichever runs second replaces the tree and detaches records
// fetched in between.
void DataAPIController::Start() { Model().CreateData({}); }

void DataAPIController::InitData(const std::function<void()>& callBack) { Model().CreateData(callBack); }

std::shared_ptr<PlayerInfo> DataAPIController::GetPlayerInfo() const {
  return Model().ReadData<PlayerInfo>(DataPath::INFO);
}

std::shared_ptr<AppInfor> DataAPIController::GetAppInfo() const {
  return Model().ReadData<AppInfor>(DataPath::AppInfor);
}

void DataAPIController::UpdateInfo(const std::shared_ptr<PlayerInfo>& playerInfo) {
  // An empty pointer does not fit a record member: the model logs it and neither notifies nor
  // saves.
  Model().UpdateData(DataPath::INFO, std::shared_ptr<DataRecord>(playerInfo));
}

void DataAPIController::UpdateAppInfor(const std::shared_ptr<AppInfor>& appInfor) {
  Model().UpdateData(DataPath::AppInfor, std::shared_ptr<DataRecord>(appInfor));
}

}  // namespace vindra
