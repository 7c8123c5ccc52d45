// A fresh data directory for a run without --data-dir, removed when the run ends.
#pragma once

#include <string>

namespace vindra {

class TemporaryDataDir {
 public:
  // Makes vindra-run-<pid>-XXXXXX in the temporary directory; Path() is empty when it cannot.
  TemporaryDataDir();
  ~TemporaryDataDir();
  TemporaryDataDir(const TemporaryDataDir&) = delete;
  TemporaryDataDir& operator=(const TemporaryDataDir&) = delete;
  const std::string& Path() const { return _path; }

  // Removes the directories of runs that ended without removing theirs (killed ones): those whose
  // process is gone. A live run's directory is never touched, so runs may start side by side.
  static void SweepAbandoned();

 private:
  std::string _path;
};

}  // namespace vindra
