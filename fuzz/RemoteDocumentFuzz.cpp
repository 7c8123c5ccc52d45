// Fuzzes reading the remote application-information document and the numbers in its texts: no
// body may crash, a read record must survive its own round trip, and a parsed integer must be
// the one its plain text gives back.
#include <cstdint>
#include <cstdlib>
#include <string>
#include <string_view>

#include "data/NumberText.h"
#include "data/RemoteAppInfo.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view body(reinterpret_cast<const char*>(data), size);
  if (std::shared_ptr<vindra::RemoteAppInfo> remote = vindra::ParseRemoteAppInfo(body)) {
    std::string text = remote->record->ToJson().dump();
    std::shared_ptr<vindra::RemoteAppInfo> again = vindra::ParseRemoteAppInfo(text);
    if (!again || again->record->ToJson().dump() != text) std::abort();
    vindra::IsNewerVersion("1", remote->record->version_code);
  }
  if (std::optional<int32_t> number = vindra::ParseWholeInt32(body)) {
    if (vindra::ParseWholeInt32(std::to_string(*number)) != number) std::abort();
    if (!vindra::ParseWholeDecimal(body)) std::abort();  // every integer is a decimal number too
  }
  vindra::ParseWholeDecimal(body);
  return 0;
}
