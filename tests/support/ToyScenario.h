// Runs one toy the way the headless runner does: the shell boots, the toy opens as a toy button
// would (without an interstitial), then a scenario script drives it; the result is the dump. An
// error line the test did not declare fails it.
#pragma once

#include <gtest/gtest.h>

#include <filesystem>
#include <memory>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "app/AppContent.h"
#include "app/AppSession.h"
#include "engine/math/Math.h"

namespace vindra {
class GameObject;
}

namespace vindra::test {

class ToyScenario : public ::testing::Test {
 protected:
  void SetUp() override;
  void TearDown() override;

  // Boots with only `toy` in the build list and opens it; false when it could not be opened.
  bool Open(ToyEntry toy, uint64_t seed = 0);
  // Boots the shell with `toys` on the home menu, and stops there (frame 0 of the boot scene).
  void BootShell(std::vector<ToyEntry> toys, uint64_t seed = 0);
  // Boots with only `toy` on the home menu and opens it from its card as a finger would, closing
  // the interstitial on the way; false when the toy's scene did not come up in time.
  bool OpenFromItsCard(ToyEntry toy);
  // Runs script lines against the open toy; fails the test on a bad line.
  void Script(const std::string& text);
  nlohmann::ordered_json Dump() { return _session->Runner().Dump(); }
  AppSession& Session() { return *_session; }
  Engine& engine() { return _session->engine(); }

  // Dump helpers: an object by exact path (null json when absent), and a component's fields.
  static const nlohmann::ordered_json& Object(const nlohmann::ordered_json& dump, const std::string& path);
  static const nlohmann::ordered_json& Fields(const nlohmann::ordered_json& dump, const std::string& path,
                                              const std::string& component);
  // The active object at `path` (a full path or a unique suffix) in the running app; throws, which
  // fails the test, when there is none.
  GameObject& Live(const std::string& path);
  // Script coordinates ("X Y": fractions of the screen from the top left) of screen pixels, and of
  // where a world point shows through the main camera.
  static std::string ScriptPoint(vec2 pixels);
  static std::string ScriptPointOf(const vec3& world);
  // "X Y" in script fractions (from the top left) of where the centre of the bounds of `c`'s
  // renderer shows through the main camera: for tap, down, move and touch lines.
  static std::string ScreenOf(const Component& c);
  // Sounds and haptics recorded so far.
  static size_t CountSounds(const nlohmann::ordered_json& dump, const std::string& clip);
  static size_t CountHaptics(const nlohmann::ordered_json& dump, const std::string& kind);
  // Declares an error-level log line (a part of its text) that the test expects: the test fails
  // when it is never logged. Any other error line fails the test, except the few every run may
  // log (no application-information server here).
  void ExpectErrorLine(std::string text) { _expectedErrors.push_back({std::move(text)}); }

  std::filesystem::path dataDir;

 private:
  struct ExpectedError {
    std::string text;
    bool logged = false;
  };
  // Goes through the log's error lines; run before a relaunch clears the log, and at the end.
  void CheckErrorLines();

  std::unique_ptr<AppSession> _session;
  std::vector<ExpectedError> _expectedErrors;
};

}  // namespace vindra::test
