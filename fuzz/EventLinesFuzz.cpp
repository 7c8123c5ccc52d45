// Fuzzes reading the custom-event JSON lines: no text may crash the reader; every line is either
// one whole event or skipped, and the events read write back to lines that read the same.
#include <cstdint>
#include <cstdlib>
#include <nlohmann/json.hpp>
#include <string>
#include <string_view>

#include "platform/EventLinesFile.h"

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  std::string_view text(reinterpret_cast<const char*>(data), size);
  vindra::EventLinesFile::Contents read = vindra::EventLinesFile::Parse(text);
  size_t lines = 0;
  for (size_t start = 0; start < text.size();) {
    size_t end = text.find('\n', start);
    if (end == std::string_view::npos) end = text.size();
    if (end > start) ++lines;
    start = end + 1;
  }
  if (read.events.size() + static_cast<size_t>(read.skippedLines) != lines) std::abort();
  std::string written;
  for (const vindra::AnalyticsEvent& event : read.events) written += vindra::ToJson(event).dump() + "\n";
  vindra::EventLinesFile::Contents again = vindra::EventLinesFile::Parse(written);
  if (again.skippedLines != 0 || again.events.size() != read.events.size()) std::abort();
  std::string rewritten;
  for (const vindra::AnalyticsEvent& event : again.events) rewritten += vindra::ToJson(event).dump() + "\n";
  if (rewritten != written) std::abort();
  return 0;
}
