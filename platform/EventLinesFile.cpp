// Appending event lines.
#include "platform/EventLinesFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <nlohmann/json.hpp>

#include "engine/core/Log.h"

namespace vindra {

bool EventLinesFile::Append(const std::vector<AnalyticsEvent>& batch) {
  std::string text;
  for (const AnalyticsEvent& event : batch) text += ToJson(event).dump() + "\n";
  int fd = ::open(_file.c_str(), O_WRONLY | O_CREAT | O_APPEND | O_CLOEXEC, 0644);
  bool ok = fd >= 0;
  for (size_t done = 0; ok && done < text.size();) {
    ssize_t n = ::write(fd, text.data() + done, text.size() - done);
    if (n < 0 && errno == EINTR) continue;
    ok = n > 0;
    if (ok) done += static_cast<size_t>(n);
  }
  if (!ok) Debug::LogError("Analytics events not stored in " + _file.filename().string() + ": " + std::strerror(errno));
  if (fd >= 0) ::close(fd);
  return ok;
}

}  // namespace vindra
