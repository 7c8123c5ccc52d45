// Appending event lines.
#include "platform/EventLinesFile.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <fstream>
#include <nlohmann/json.hpp>
#include <sstream>

#include "engine/core/Log.h"
#include "engine/core/JsonText.h"

namespace vindra {

namespace {

// True when the file ends inside a line: a write cut short by a crash or a full disk.
bool EndsTorn(int fd) {
  // A 10-byte file has its byte at offset 9 read. An empty file has no last byte and is not torn,
  // and neither is one that cannot be examined.
  struct stat info {};
  char last = '\n';
  return ::fstat(fd, &info) == 0 && info.st_size > 0 && ::pread(fd, &last, 1, info.st_size - 1) == 1 && last != '\n';
}

}  // namespace

bool EventLinesFile::Append(const std::vector<AnalyticsEvent>& batch) {
  std::string text;
  // dump() without an indent escapes line breaks inside strings, so an event cannot spread over
  // two lines.
  for (const AnalyticsEvent& event : batch) text += ToJson(event).dump() + "\n";
  // Read access is for EndsTorn's pread; O_APPEND puts each write at the current end of the file.
  int fd = ::open(_file.c_str(), O_RDWR | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  if (ok && EndsTorn(fd)) text = "\n" + text;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    // Interrupted before anything was written: the same bytes are tried again. A short write
    // instead advances `done`.
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (!ok && !_failing)
    Debug::LogError("Analytics events not stored in " + _file.filename().string() + ": " + std::strerror(errno));
  _failing = !ok;
  if (fd >= 0) ::close(fd);
  return ok;
}

EventLinesFile::Contents EventLinesFile::Read() const {
  std::ifstream in(_file, std::ios::binary);
  std::ostringstream text;
  text << in.rdbuf();
  return Parse(text.str());
}

EventLinesFile::Contents EventLinesFile::Parse(std::string_view text) {
  Contents contents;
  while (!text.empty()) {
    size_t end = text.find('\n');
    std::string_view line = text.substr(0, end);
    // The last line may lack its newline, and then the rest of the text is taken. "a\n\nb" gives
    // "a", an empty line, which is passed over without being counted as skipped, and "b".
    text.remove_prefix(end == std::string_view::npos ? text.size() : end + 1);
    if (line.empty()) continue;
    std::optional<AnalyticsEvent> event = EventFromJson(ParseJsonText<nlohmann::ordered_json>(line));
    if (event)
      contents.events.push_back(std::move(*event));
    else
      ++contents.skippedLines;
  }
  return contents;
}

}  // namespace vindra
