// The root of the player's document: the player record and the application information.
#pragma once

#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "data/AppInfor.h"
#include "data/DataRecord.h"
#include "data/PlayerInfo.h"

namespace vindra {

struct PlayerData : Record<PlayerData> {
  std::shared_ptr<PlayerInfo> info = std::make_shared<PlayerInfo>();
  std::shared_ptr<AppInfor> appinfor = std::make_shared<AppInfor>();

  template <class S, class V>
  static void VisitFields(S& r, V&& visit) {
    visit("info", r.info);
    visit("appinfor", r.appinfor);
  }
};

// The stored text: one line of JSON, members in record order.
std::string EncodePlayerData(const PlayerData& data);
// The record of a stored text; none when the text is not a JSON object.
std::shared_ptr<PlayerData> DecodePlayerData(std::string_view text);

}  // namespace vindra
