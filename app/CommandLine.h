// The command line of `vindra`.
#pragma once

#include <ctime>
#include <optional>
#include <string>

namespace vindra {

struct CommandLine {
  enum class Mode { Window, Headless, Screenshot, FramesReport, Monkey, ListScenes, Notifications, Help };
  Mode mode = Mode::Window;
  std::string script;
  std::string dump;
  std::string scene;  // name or number; empty: none
  uint64_t seed = 0;  // --seed, or the SEED of --monkey
  std::string dataDir;
  std::string remoteUrl;
  std::optional<std::time_t> now;
  std::string screenshot;
  int framesReport = 0;
  double monkeySeconds = 60;  // --seconds: simulated play per toy
};

// Parses argv; on a bad command line returns nothing and sets `error`.
std::optional<CommandLine> ParseCommandLine(int argc, char** argv, std::string& error);
const char* UsageText();

}  // namespace vindra
