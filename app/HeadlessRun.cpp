// The headless runner.
#include "app/HeadlessRun.h"

#include <unistd.h>

#include <cstdio>
#include <filesystem>
#include <fstream>
#include <iostream>
#include <sstream>

#include "app/BuildList.h"
#include "engine/core/Engine.h"
#include "engine/headless/ScenarioRunner.h"

namespace vindra {

namespace fs = std::filesystem;

namespace {

// A fresh directory for a run without --data-dir, removed when the run ends.
class TemporaryDataDir {
 public:
  TemporaryDataDir() {
    std::string pattern = (fs::temp_directory_path() / "vindra-run-XXXXXX").string();
    if (char* made = ::mkdtemp(pattern.data())) _path = made;
  }
  ~TemporaryDataDir() {
    std::error_code ec;
    if (!_path.empty()) fs::remove_all(_path, ec);
  }
  const std::string& Path() const { return _path; }

 private:
  std::string _path;
};

bool ReadText(const std::string& path, std::string& out) {
  std::ifstream in(path, std::ios::binary);
  if (!in) return false;
  std::ostringstream text;
  text << in.rdbuf();
  out = text.str();
  return true;
}

// Opens `--scene` once the boot scene is up; false when it names no scene.
bool OpenScene(Engine& engine, const std::string& scene, ScenarioRunner& runner) {
  char* end = nullptr;
  long number = std::strtol(scene.c_str(), &end, 10);
  int index = (!scene.empty() && *end == '\0') ? static_cast<int>(number) : engine.scenes.IndexOf(scene);
  if (index < 0 || index >= static_cast<int>(engine.scenes.BuildList().size())) return false;
  auto op = engine.scenes.LoadSceneAsync(index);
  while (!op->isDone) runner.StepFrame();
  return true;
}

}  // namespace

int RunHeadless(const CommandLine& options) {
  std::optional<ScenarioScript> script = ScenarioScript{};
  if (!options.script.empty()) {
    std::string text, error;
    if (!ReadText(options.script, text)) {
      std::cerr << "vindra: cannot read script " << options.script << "\n";
      return 2;
    }
    script = ParseScenarioScript(text, error);
    if (!script) {
      std::cerr << options.script << ": " << error << "\n";
      return 2;
    }
  }

  TemporaryDataDir temporary;
  EngineConfig config;
  config.dataDir = options.dataDir.empty() ? temporary.Path() : options.dataDir;
  config.seed = options.seed;
  Engine engine(config);
  engine.application.fixedNow = options.now;
  engine.scenes.SetBuildList(MakeBuildList());
  engine.scenes.LoadScene(0);

  ScenarioRunner runner(engine, {});
  if (!options.scene.empty() && !OpenScene(engine, options.scene, runner)) {
    std::cerr << "vindra: no scene '" << options.scene << "' (see --list-scenes)\n";
    return 2;
  }
  if (!runner.Run(*script)) {
    std::cerr << options.script << ": " << runner.Error() << "\n";
    return 2;
  }
  if (!options.dump.empty()) {
    std::ofstream out(options.dump, std::ios::binary);
    out << runner.Dump().dump(1) << "\n";
    if (!out) {
      std::cerr << "vindra: cannot write dump " << options.dump << "\n";
      return 1;
    }
  }
  return 0;
}

}  // namespace vindra
