// Reading the remote application-information document and deciding whether it replaces the
// stored record.
#pragma once

#include <memory>
#include <string_view>

#include "data/AppInfor.h"

namespace vindra {

struct RemoteAppInfo {
  // Members matched by name; missing ones (or ones that are not strings) are left empty.
  std::shared_ptr<AppInfor> record;
  bool hasVersionCode = false;  // the document has a `version_code` string
};

// None when the body is not a JSON object.
std::shared_ptr<RemoteAppInfo> ParseRemoteAppInfo(std::string_view body);
// Both version codes are whole 32-bit integers (blanks trimmed) and the stored one is smaller.
bool IsNewerVersion(std::string_view storedVersionCode, std::string_view fetchedVersionCode);

}  // namespace vindra
