// The stored text of the player's document.
#include "data/PlayerData.h"

#include "engine/core/JsonText.h"

namespace vindra {

std::string EncodePlayerData(const PlayerData& data) {
  // A text that is not valid UTF-8 is written with replacement characters rather than refused.
  return data.ToJson().dump(-1, ' ', false, nlohmann::ordered_json::error_handler_t::replace);
}

std::shared_ptr<PlayerData> DecodePlayerData(std::string_view text) {
  nlohmann::json doc = ParseJsonText(text);
  if (!doc.is_object()) return nullptr;
  auto data = std::make_shared<PlayerData>();
  data->FromJson(doc);
  return data;
}

}  // namespace vindra
