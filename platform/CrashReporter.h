// Local crash reporting: once started, a fatal signal writes a report file into the data
// directory before the process goes down.
#pragma once

#include <functional>
#include <string>

namespace vindra {

enum class DependencyStatus { Available, UnavailableDisabled, UnavailableMissing, UnavailableOther };

const char* DependencyStatusName(DependencyStatus status);

class CrashReporter {
 public:
  // Checks, off the main thread, that reports can be written; `done` runs on the main thread.
  // Everything needed is built in here, so the check reports Available.
  static void CheckAndFixDependenciesAsync(std::function<void(DependencyStatus)> done);
  // Installs the handlers; later calls do nothing. Reports go to `dataDir`/crash-<time>.txt.
  static void Start(const std::string& dataDir);
  static bool Started();
};

}  // namespace vindra
