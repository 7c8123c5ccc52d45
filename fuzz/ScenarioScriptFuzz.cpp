// Fuzzes the scenario-script parser: no text may crash it or make it run long; a refusal is one
// short printable message, and every command it accepts holds finite numbers within the limits.
#include <cmath>
#include <cstdint>
#include <cstdlib>
#include <string>

#include "engine/headless/ScenarioScript.h"

namespace {

bool Printable(const std::string& text) {
  for (char c : text)
    if (c < 0x20 || c > 0x7e) return false;
  return true;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const uint8_t* data, size_t size) {
  using Kind = vindra::ScriptCommand::Kind;
  std::string error;
  std::optional<vindra::ScenarioScript> script =
      vindra::ParseScenarioScript(std::string(reinterpret_cast<const char*>(data), size), error);
  if (!script) {
    if (error.empty() || error.size() > 300 || !Printable(error)) std::abort();
    return 0;
  }
  for (const vindra::ScriptCommand& cmd : script->commands) {
    for (float v : cmd.values)
      if (!std::isfinite(v)) std::abort();
    if ((cmd.kind == Kind::Wait || cmd.kind == Kind::Frames || cmd.kind == Kind::TimeScale) &&
        (cmd.values.size() != 1 || cmd.values[0] < 0))
      std::abort();
    if (cmd.kind == Kind::Wait && cmd.values[0] > vindra::kScriptMaxSeconds) std::abort();
    if (cmd.kind == Kind::Frames && cmd.values[0] > vindra::kScriptMaxFrames) std::abort();
    if (cmd.kind == Kind::TimeScale && cmd.values[0] > vindra::kScriptMaxTimeScale) std::abort();
    if (cmd.maxSeconds && !(*cmd.maxSeconds >= 0 && *cmd.maxSeconds <= vindra::kScriptMaxSeconds)) std::abort();
    if (cmd.touchId < 0 || cmd.touchId > 31) std::abort();
  }
  return 0;
}
