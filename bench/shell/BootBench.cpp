// Start-up cost: from nothing to an interactive home menu, headless, with the shell's animations
// at zero length, and the memory the process holds afterwards.
#include <benchmark/benchmark.h>

#include <unistd.h>

#include <fstream>

#include "app/AppSession.h"
#include "core/LoadingSceneMgr.h"
#include "engine/core/Log.h"
#include "engine/core/Objects.h"
#include "ui/ShellTimings.h"

namespace vindra {
namespace {

// Boots a new headless session in each iteration and steps it until AtHome reports the home scene
// loaded, or 600 frames have passed. Memory is read with the timer paused while the session is
// still alive; destroying the session is timed.
double ResidentMegabytes() {
  std::ifstream statm("/proc/self/statm");
  long pages = 0, resident = 0;
  // The first two fields are total and resident size in pages: 25,600 resident pages of 4,096
  // bytes give 100 MB. If the read fails, the result is 0.
  statm >> pages >> resident;
  return static_cast<double>(resident) * static_cast<double>(sysconf(_SC_PAGESIZE)) / (1024.0 * 1024.0);
}

bool AtHome(Engine& engine) {
  LoadingSceneMgr* loader = FindObjectOfType<LoadingSceneMgr>();
  return engine.scenes.ActiveScene().BuildIndex() == 1 && loader && !loader->IsLoading();
}

void BM_BootToInteractiveHome(benchmark::State& state) {
  ShellTimings::viewFade = ShellTimings::dialogScale = ShellTimings::firstLoadFill = ShellTimings::loadFill = 0;
  GlobalLog().SetEcho(false);
  CommandLine options;
  options.mode = CommandLine::Mode::Headless;
  // Declared outside the loop to report the last iteration; 600 means the cap was reached before
  // home.
  int frames = 0;
  for (auto _ : state) {
    AppSession session(options, AppSession::Output::Headless, MakeAppContent({}));
    session.Boot();
    for (frames = 0; frames < 600 && !AtHome(session.engine()); ++frames) session.Runner().StepFrame();
    state.PauseTiming();
    state.counters["residentMB"] = ResidentMegabytes();
    state.ResumeTiming();
  }
  state.counters["frames"] = frames;
}
BENCHMARK(BM_BootToInteractiveHome)->Unit(benchmark::kMillisecond)->Iterations(5);

}  // namespace
}  // namespace vindra
