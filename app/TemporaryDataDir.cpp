// Temporary data directories.
#include "app/TemporaryDataDir.h"

#include <stdlib.h>

#include <filesystem>

namespace vindra {

namespace fs = std::filesystem;

TemporaryDataDir::TemporaryDataDir() {
  std::string pattern = (fs::temp_directory_path() / "vindra-run-XXXXXX").string();
  if (char* made = ::mkdtemp(pattern.data())) _path = made;
}

TemporaryDataDir::~TemporaryDataDir() {
  std::error_code ec;
  if (!_path.empty()) fs::remove_all(_path, ec);
}

}  // namespace vindra
