// A fatal signal after crash reporting has started leaves a report in the data directory.
#include <gtest/gtest.h>

#include <signal.h>
#include <sys/wait.h>
#include <unistd.h>

#include <filesystem>
#include <fstream>

#include "platform/CrashReporter.h"

namespace vindra {
namespace {

namespace fs = std::filesystem;

TEST(CrashReporterTest, AFatalSignalWritesAReportFile) {
  fs::path dir = fs::temp_directory_path() / ("vindra-crash-" + std::to_string(::getpid()));
  fs::create_directories(dir);
  pid_t child = fork();
  ASSERT_GE(child, 0);
  if (child == 0) {
    CrashReporter::Start(dir.string());
    ::raise(SIGABRT);
    _exit(0);  // not reached
  }
  int status = 0;
  waitpid(child, &status, 0);
  EXPECT_FALSE(WIFEXITED(status) && WEXITSTATUS(status) == 0);  // the process still went down
  std::string report;
  for (const auto& entry : fs::directory_iterator(dir)) {
    std::ifstream in(entry.path());
    std::getline(in, report);
  }
  EXPECT_EQ(report, "Vindra 3D crashed: SIGABRT (abort)");
  fs::remove_all(dir);
}

}  // namespace
}  // namespace vindra
