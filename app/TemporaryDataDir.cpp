// Temporary data directories.
#include "app/TemporaryDataDir.h"

#include <signal.h>
#include <stdlib.h>
#include <unistd.h>

#include <cerrno>
#include <charconv>
#include <filesystem>
#include <string_view>

namespace vindra {

namespace fs = std::filesystem;

namespace {

// Puts the owning process id into each directory's name, so that a later run can tell from the
// name alone whether the owner still lives. The constructor and the sweep share this prefix, and
// the destructor removes the object's own directory.
constexpr std::string_view kPrefix = "vindra-run-";

// The process that made a directory named vindra-run-<pid>-XXXXXX; 0 for any other name.
pid_t OwnerOf(std::string_view name) {
  if (name.substr(0, kPrefix.size()) != kPrefix) return 0;
  name.remove_prefix(kPrefix.size());
  pid_t pid = 0;
  auto [end, ec] = std::from_chars(name.data(), name.data() + name.size(), pid);
  // A dash must follow the digits: "vindra-run-412-ab" gives 412, while "vindra-run-412" or an
  // overflowing number gives 0.
  return ec == std::errc() && end != name.data() + name.size() && *end == '-' ? pid : 0;
}

// Signal 0 delivers nothing and only asks whether the process exists; EPERM means it does, under
// another user.
bool Running(pid_t pid) { return ::kill(pid, 0) == 0 || errno == EPERM; }

}  // namespace

TemporaryDataDir::TemporaryDataDir() {
  std::string pattern = (fs::temp_directory_path() / (std::string(kPrefix) + std::to_string(::getpid()) + "-XXXXXX")).string();
  if (char* made = ::mkdtemp(pattern.data())) _path = made;
}

TemporaryDataDir::~TemporaryDataDir() {
  std::error_code ec;
  if (!_path.empty()) fs::remove_all(_path, ec);
}

void TemporaryDataDir::SweepAbandoned() {
  std::error_code ec;
  for (const fs::directory_entry& entry : fs::directory_iterator(fs::temp_directory_path(ec), ec)) {
    pid_t owner = OwnerOf(entry.path().filename().native());
    std::error_code removal;
    // Zero and negative ids must stop before kill, which would take them for process groups.
    if (owner > 0 && owner != ::getpid() && !Running(owner) && entry.is_directory(removal))
      fs::remove_all(entry.path(), removal);
  }
}

}  // namespace vindra
