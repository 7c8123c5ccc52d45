// The remote document's reading and the version rule.
#include "data/RemoteAppInfo.h"

#include "data/NumberText.h"
#include "engine/core/JsonText.h"

namespace vindra {

// Turns a fetched body into a record plus a flag for its version code, and decides by number which
// of two codes is newer. A body that is not a JSON object gives null.
std::shared_ptr<RemoteAppInfo> ParseRemoteAppInfo(std::string_view body) {
  nlohmann::json doc = ParseJsonText(body);
  if (!doc.is_object()) return nullptr;
  auto remote = std::make_shared<RemoteAppInfo>();
  remote->record = std::make_shared<AppInfor>();
  remote->record->FromJson(doc);
  auto version = doc.find("version_code");
  remote->hasVersionCode = version != doc.end() && version->is_string();
  return remote;
}

bool IsNewerVersion(std::string_view storedVersionCode, std::string_view fetchedVersionCode) {
  auto stored = ParseWholeInt32(storedVersionCode);
  auto fetched = ParseWholeInt32(fetchedVersionCode);
  // As numbers "9" is older than "10"; as text it would be newer. Equal codes, or one that does
  // not parse, give false.
  return stored && fetched && *stored < *fetched;
}

}  // namespace vindra
