// The store of the player's document: the record tree in memory, kept in the preference store
// under "DataPlayer", read and assigned by '/'-paths, with listeners told of every assignment.
#pragma once

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

#include "data/AppInfor.h"
#include "data/DataRecord.h"
#include "data/PlayerData.h"
#include "engine/core/Component.h"

namespace vindra {

class DataBaseModel : public Component {
 public:
  // Where a stored document that is not a JSON object is kept before the defaults replace it.
  static constexpr const char* kBrokenDocumentKey = "DataPlayer.broken";

  // Replaced wholesale by every load; records read before a load are no longer in the tree.
  std::shared_ptr<PlayerData> playerData = std::make_shared<PlayerData>();

  // Loads the stored document, or builds and saves the defaults; then `callBack`. Synchronous.
  void CreateData(const std::function<void()>& callBack);
  // False, with the tree unchanged, when nothing usable is stored.
  bool LoadData();
  void SaveData();
  std::shared_ptr<AppInfor> CreateAppInfor() const;

  // The member at `path`: for a record the live one inside the tree (a shared pointer, empty on a
  // bad path), otherwise the value (none on a bad path or another type).
  template <class T>
  auto ReadData(std::string_view path) const {
    std::optional<DataValue> value = ReadValue(path);
    if constexpr (std::is_base_of_v<DataRecord, T>) {
      return value ? DataAs<T>(*value) : std::shared_ptr<T>();
    } else {
      const T* typed = value ? std::get_if<T>(&*value) : nullptr;
      return typed ? std::optional<T>(*typed) : std::nullopt;
    }
  }
  std::optional<DataValue> ReadValue(std::string_view path) const;

  // Assigns the member at `path`, runs `callBack`, tells the listeners of every prefix of the
  // path from the root ("info", then "info/vibrate"), then saves. A path that names no member,
  // or a value of another type, is logged and changes nothing.
  void UpdateData(std::string_view path, const DataValue& dataNew, const std::function<void()>& callBack = {});

  void OnApplicationQuit() override { SaveData(); }
  void DescribeFields(FieldWriter& w) const override;

 private:
  bool ReadDataByPath(std::vector<std::string>& paths, const DataRecord& dataIn, DataValue& outData) const;
  bool UpdateDataByPath(std::vector<std::string>& paths, DataRecord& data, const DataValue& dataNew,
                        std::vector<DataValue>& lsDataChange, const std::function<void()>& callBack);
};

}  // namespace vindra
