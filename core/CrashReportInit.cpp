// Crash reporting start-up.
#include "core/CrashReportInit.h"

#include "engine/core/Application.h"
#include "engine/core/Log.h"
#include "platform/CrashReporter.h"

namespace vindra {

// Checks the reporter's dependencies asynchronously and starts it only when the status is
// Available, otherwise logging the status; the data path is captured by value, so the callback
// does not need this component.
void CrashReportInit::Start() {
  std::string dataDir = Application::PersistentDataPath();
  CrashReporter::CheckAndFixDependenciesAsync([dataDir](DependencyStatus status) {
    if (status == DependencyStatus::Available)
      CrashReporter::Start(dataDir);
    else
      Debug::LogError(std::string("Could not resolve all crash reporting dependencies: ") + DependencyStatusName(status));
  });
}

}  // namespace vindra
