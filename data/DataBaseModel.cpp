// Loading, saving and path-addressed reads and updates of the player's document.
#include "data/DataBaseModel.h"

#include "data/DataPath.h"
#include "data/DataTrigger.h"
#include "engine/core/Log.h"
#include "engine/core/Prefs.h"
#include "platform/AppSettings.h"

namespace vindra {

namespace {

// Keeps the player's document as a record tree in memory and as JSON text in the preferences.
// Reads and updates split the path at slashes and descend one record per name. An update also
// collects the value at each level, so that listeners can be told from the root down before the
// whole document is saved. The split yields at least one name even for an empty path, which lets
// both descents take the front name unchecked.
std::vector<std::string> SplitPath(std::string_view path) {
  std::vector<std::string> names;
  size_t start = 0;
  while (true) {
    size_t slash = path.find('/', start);
    // For the last name slash is npos, and substr cuts the oversized count to what remains.
    // "info/vibrate" gives "info" and "vibrate"; a trailing slash gives an empty last name.
    names.emplace_back(path.substr(start, slash - start));
    if (slash == std::string_view::npos) return names;
    start = slash + 1;
  }
}

// Logs "<operation>: <before>"<member>"<after>" and gives false.
bool PathError(const char* operation, const char* before, const std::string& member, const char* after = "") {
  Debug::LogError(std::string(operation) + ": " + before + "\"" + member + "\"" + after);
  return false;
}

}  // namespace

void DataBaseModel::CreateData(const std::function<void()>& callBack) {
  if (!LoadData()) {
    auto fresh = std::make_shared<PlayerData>();
    fresh->info = PlayerInfo::CreateDefault();
    fresh->appinfor = CreateAppInfor();
    playerData = std::move(fresh);
    // Saved at once, so the next load finds a document even if the application never quits
    // normally.
    SaveData();
  }
  if (callBack) callBack();
}

bool DataBaseModel::LoadData() {
  // A missing key is the ordinary first launch, so it is not logged.
  if (!PlayerPrefs::HasKey(DataPath::DataKey)) return false;
  std::string text = PlayerPrefs::GetString(DataPath::DataKey);
  std::shared_ptr<PlayerData> loaded = DecodePlayerData(text);
  if (!loaded) {
    // Kept, not dropped: the start-up chain goes on from the defaults, and the text can be recovered.
    PlayerPrefs::SetString(kBrokenDocumentKey, text);
    Debug::LogError(std::string("The stored player record is not a JSON object; kept it under \"") +
                    kBrokenDocumentKey + "\" and started from the defaults");
    return false;
  }
  // Assigned only after decoding succeeded, which is what keeps the old tree intact on failure.
  playerData = std::move(loaded);
  return true;
}

void DataBaseModel::SaveData() { PlayerPrefs::SetString(DataPath::DataKey, EncodePlayerData(*playerData)); }

std::shared_ptr<AppInfor> DataBaseModel::CreateAppInfor() const {
  return AppInfor::CreateDefault(AppSettings::Current().ads);
}

std::optional<DataValue> DataBaseModel::ReadValue(std::string_view path) const {
  std::vector<std::string> paths = SplitPath(path);
  DataValue out;
  if (!ReadDataByPath(paths, *playerData, out)) return std::nullopt;
  return out;
}

bool DataBaseModel::ReadDataByPath(std::vector<std::string>& paths, const DataRecord& dataIn, DataValue& outData) const {
  std::optional<DataValue> member = dataIn.Get(paths.front());
  if (!member) return PathError("ReadData", "no member ", paths.front());
  if (paths.size() == 1) {
    outData = std::move(*member);
    return true;
  }
  // Null for a plain value too, so a path that continues past a flag, number or text ends here.
  std::shared_ptr<DataRecord> next = DataAs<DataRecord>(*member);
  if (!next) return PathError("ReadData", "", paths.front(), " is not a record");
  paths.erase(paths.begin());
  return ReadDataByPath(paths, *next, outData);
}

void DataBaseModel::UpdateData(std::string_view path, const DataValue& dataNew, const std::function<void()>& callBack) {
  std::vector<std::string> paths = SplitPath(path);
  std::vector<DataValue> lsDataChange;
  if (!UpdateDataByPath(paths, *playerData, dataNew, lsDataChange, callBack)) return;
  // The descent erased every name but the last, so the path is split again. After success
  // lsDataChange holds one value per name: for "info/vibrate", the info record goes out under
  // "info", then the new value under "info/vibrate".
  paths = SplitPath(path);
  std::string prefix;
  for (size_t i = 0; i < paths.size(); ++i) {
    prefix += (i == 0 ? "" : "/") + paths[i];
    DataTrigger::TriggerEventData(lsDataChange[i], prefix);
  }
  // Saving comes last, so changes that listeners make to live records are stored as well.
  SaveData();
}

bool DataBaseModel::UpdateDataByPath(std::vector<std::string>& paths, DataRecord& data, const DataValue& dataNew,
                                     std::vector<DataValue>& lsDataChange, const std::function<void()>& callBack) {
  // Refers into paths, so it must not be read after the erase below.
  const std::string& name = paths.front();
  std::optional<DataValue> member = data.Get(name);
  if (!member) return PathError("UpdateData", "no member ", name);
  if (paths.size() > 1) {
    std::shared_ptr<DataRecord> next = DataAs<DataRecord>(*member);
    if (!next) return PathError("UpdateData", "", name, " is not a record");
    // Collected before the assignment, but the record is shared, so listeners still see the new
    // value inside it.
    lsDataChange.push_back(std::move(*member));
    paths.erase(paths.begin());
    return UpdateDataByPath(paths, *next, dataNew, lsDataChange, callBack);
  }
  if (!data.Set(name, dataNew)) return PathError("UpdateData", "the value does not fit ", name);
  lsDataChange.push_back(dataNew);
  // Reached only at the last name, after the assignment and before listeners are told.
  if (callBack) callBack();
  return true;
}

void DataBaseModel::DescribeFields(FieldWriter& w) const { w.Show("playerData", EncodePlayerData(*playerData)); }

}  // namespace vindra
