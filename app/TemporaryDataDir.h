// A fresh data directory for a run without --data-dir, removed when the run ends.
#pragma once

#include <string>

namespace vindra {

class TemporaryDataDir {
 public:
  TemporaryDataDir();
  ~TemporaryDataDir();
  TemporaryDataDir(const TemporaryDataDir&) = delete;
  TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

}  // namespace vindra
