// Replacing a file so that a crash or a failed write leaves the previous one whole: the text goes
// to a temp file beside it, is synced, renamed over it, and the directory is synced.
#pragma once

#include <filesystem>
#include <string_view>

namespace vindra {

struct AtomicWriteStats {
  int writes = 0;  // temp files written whole
  int fsyncs = 0;
  int renames = 0;
};

// Nothing on success; otherwise the step that failed ("open", "write", "fsync", "close",
// "rename"), with errno set. The temp file is removed either way.
const char* WriteFileAtomically(const std::filesystem::path& path, std::string_view text, AtomicWriteStats* stats = nullptr);

// Logs a failed save once for a run of failures (a full disk fails every save until space is
// freed) and once when saving works again.
class SaveFailureLog {
 public:
  // `failedStep` as WriteFileAtomically gives it; `what` names the file for a person.
  void Report(const char* failedStep, std::string_view what);

 private:
  bool _failing = false;
};

}  // namespace vindra
