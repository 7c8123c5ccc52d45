// Atomic file replacement.
#include "engine/core/AtomicFile.h"

#include <fcntl.h>
#include <unistd.h>

#include <cerrno>
#include <cstring>
#include <string>

#include "engine/core/Log.h"

namespace vindra {

namespace {

// A rename is durable only once the directory that holds it is on disk.
void SyncDirectory(const std::filesystem::path& directory) {
  // A bare file name has an empty parent path, which stands for the working directory.
  int fd = ::open(directory.empty() ? "." : directory.c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC);
  if (fd < 0) return;
  ::fsync(fd);
  ::close(fd);
}

bool WriteAll(int fd, std::string_view text) {
  while (!text.empty()) {
    ssize_t n = ::write(fd, text.data(), text.size());
    // A signal arrived before anything was written; the same bytes are tried again.
    if (n < 0 && errno == EINTR) continue;
    // Zero counts as failure too, otherwise a write that makes no progress would loop forever.
    if (n <= 0) return false;
    text.remove_prefix(static_cast<size_t>(n));
  }
  return true;
}

}  // namespace

const char* WriteFileAtomically(const std::filesystem::path& path, std::string_view text, AtomicWriteStats* stats) {
  AtomicWriteStats ignored;
  AtomicWriteStats& counts = stats ? *stats : ignored;
  // Being in the same directory keeps the temp file on the target's file system, which rename
  // needs. The name is fixed, so two simultaneous writers of one path would share it.
  const std::string temp = path.string() + ".tmp";
  auto fail = [&](const char* step) {
    // unlink may overwrite errno, and callers need the value of the step that failed.
    const int error = errno;
    ::unlink(temp.c_str());
    errno = error;
    return step;
  };
  int fd = ::open(temp.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644);
  if (fd < 0) return fail("open");
  if (!WriteAll(fd, text)) {
    ::close(fd);
    return fail("write");
  }
  ++counts.writes;
  // The contents must reach the disk before the rename, or a crash could leave the new name on
  // incomplete data.
  if (::fsync(fd) != 0) {
    ::close(fd);
    return fail("fsync");
  }
  ++counts.fsyncs;
  if (::close(fd) != 0) return fail("close");
  if (::rename(temp.c_str(), path.c_str()) != 0) return fail("rename");
  ++counts.renames;
  SyncDirectory(path.parent_path());
  return nullptr;
}

// Call it straight after the save, since the message reads errno. Results fail, fail, success,
// success log one error and one recovery.
void SaveFailureLog::Report(const char* failedStep, std::string_view what) {
  if (failedStep && !_failing)
    Debug::LogError("Could not save " + std::string(what) + " (" + failedStep + "): " + std::strerror(errno) +
                    "; keeping the last saved file and trying again at the next change");
  else if (!failedStep && _failing)
    Debug::Log("Saved " + std::string(what) + " again");
  _failing = failedStep != nullptr;
}

}  // namespace vindra
