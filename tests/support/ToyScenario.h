// Runs one toy the way the headless runner does: the shell boots, the toy opens as a toy button
// would (without an interstitial), then a scenario script drives it; the result is the dump.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>

#include "app/AppContent.h"
#include "app/AppSession.h"

namespace vindra::test {

class ToyScenario : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Boots with only `toy` in the build list and opens it; false when it could not be opened.
  bool Open(ToyEntry toy, uint64_t seed = 0);
  // Boots the shell with `toys` on the home menu, and stops there (frame 0 of the boot scene).
  void BootShell(std::vector<ToyEntry> toys, uint64_t seed = 0);
  // Runs script lines against the open toy; fails the test on a bad line.
  void Script(const std::string& text);
  nlohmann::ordered_json Dump() { return _session->Runner().Dump(); }
  AppSession& Session() { return *_session; }
  Engine& engine() { return _session->engine(); }

  // Dump helpers: an object by exact path (null json when absent), and a component's fields.
  static const nlohmann::ordered_json& Object(const nlohmann::ordered_json& dump, const std::string& path);
  static const nlohmann::ordered_json& Fields(const nlohmann::ordered_json& dump, const std::string& path,
                                              const std::string& component);
  // "X Y" in script fractions (from the top left) of where the centre of the bounds of `c`'s
  // renderer shows through the main camera: for tap, down, move and touch lines.
  static std::string ScreenOf(const Component& c);
  // Sounds and haptics recorded so far.
  static size_t CountSounds(const nlohmann::ordered_json& dump, const std::string& clip);
  static size_t CountHaptics(const nlohmann::ordered_json& dump, const std::string& kind);

  std::filesystem::path dataDir;

 private:
  std::unique_ptr<AppSession> _session;
};

}  // namespace vindra::test
