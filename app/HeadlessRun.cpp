// The headless runner, the offscreen picture, the frame-time report and the monkey.
#include "app/HeadlessRun.h"

#include <fcntl.h>
#include <sched.h>
#include <unistd.h>

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cstring>
#include <filesystem>
#include <cstdio>
#include <fstream>
#include <iostream>
#include <thread>

#include "app/AppSession.h"
#include "app/monkey/MonkeyRun.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderSystem.h"
#include "ui/ToyCatalog.h"

namespace vindra {

namespace {

constexpr int kWarmUpFrames = 30;

// Cores this process may run on (a CPU mask from taskset or a container counts).
unsigned UsableCores() {
  cpu_set_t set;
  if (sched_getaffinity(0, sizeof set, &set) == 0) return static_cast<unsigned>(CPU_COUNT(&set));
  return std::thread::hardware_concurrency();
}

// The whole file, or nothing when it cannot be read to its end (a directory, a device error).
std::optional<std::string> ReadText(const std::string& path) {
  int fd = ::open(path.c_str(), O_RDONLY | O_CLOEXEC);
  if (fd < 0) return std::nullopt;
  std::string text;
  char buffer[65536];
  ssize_t n;
  while ((n = ::read(fd, buffer, sizeof buffer)) != 0) {
    if (n < 0 && errno == EINTR) continue;
    if (n < 0) break;
    text.append(buffer, static_cast<size_t>(n));
  }
  ::close(fd);
  if (n < 0) return std::nullopt;
  return text;
}

// The script of --script, or an empty one; nothing (with a message) when it is unreadable or bad.
std::optional<ScenarioScript> LoadScript(const CommandLine& options) {
  if (options.script.empty()) return ScenarioScript{};
  std::optional<std::string> text = ReadText(options.script);
  if (!text) {
    std::cerr << "vindra: cannot read script " << options.script << ": " << std::strerror(errno) << "\n";
    return std::nullopt;
  }
  std::string error;
  std::optional<ScenarioScript> script = ParseScenarioScript(*text, error);
  if (!script) std::cerr << options.script << ": " << error << "\n";
  return script;
}

// An output file (the dump, the picture) goes into a directory that is there, under a name that
// is not one: checked before the run, so that a long run does not end with nowhere to write.
bool OutputPlaceExists(const std::string& path, const char* what) {
  namespace fs = std::filesystem;
  fs::path parent = fs::path(path).parent_path();
  std::error_code ec;
  if (!parent.empty() && !fs::is_directory(parent, ec)) {
    std::cerr << "vindra: cannot write " << what << " " << path << ": no directory " << parent.string() << "\n";
    return false;
  }
  if (fs::is_directory(path, ec)) {
    std::cerr << "vindra: cannot write " << what << " " << path << ": it is a directory\n";
    return false;
  }
  return true;
}

// Writes beside the target and renames, so that a reader never finds half a dump under its name.
bool WriteWhole(const std::string& path, const std::string& text) {
  const std::string temp = path + ".partial";
  {
    std::ofstream out(temp, std::ios::binary | std::ios::trunc);
    out << text;
    out.close();
    if (out && std::rename(temp.c_str(), path.c_str()) == 0) return true;
  }
  const int failure = errno;
  std::remove(temp.c_str());
  errno = failure;
  return false;
}

// Boots and opens --scene; the exit status, or -1 to go on.
int Open(AppSession& session, const CommandLine& options) {
  if (!session.Ok()) {
    std::cerr << "vindra: no graphics context could be made here (see the log above)\n";
    return 1;
  }
  session.Boot();
  if (!options.scene.empty() && !session.OpenScene(options.scene)) {
    std::cerr << "vindra: no scene '" << options.scene << "' (see --list-scenes)\n";
    return 2;
  }
  return -1;
}

int RunScript(AppSession& session, const CommandLine& options, const ScenarioScript& script) {
  if (session.Runner().Run(script)) return -1;
  std::cerr << options.script << ": " << session.Runner().Error() << "\n";
  return 2;
}

// Boots, opens --scene and runs the script; the exit status, or -1 to go on.
int Prepare(AppSession& session, const CommandLine& options, const ScenarioScript& script) {
  if (int status = Open(session, options); status >= 0) return status;
  return RunScript(session, options, script);
}

// The toys --monkey plays: the one --scene names, or all of the home menu's; none when --scene
// names no toy of the home menu.
std::vector<std::string> MonkeyToys(AppSession& session, const CommandLine& options) {
  std::vector<std::string> toys;
  if (!options.scene.empty()) {
    const int number = session.SceneNumber(options.scene);
    if (number < 0) return toys;
    const std::string& name = session.engine().scenes.BuildList()[static_cast<size_t>(number)].name;
    if (ToyCatalog::Find(name)) toys.push_back(name);
    return toys;
  }
  for (const ToyInfo& toy : ToyCatalog::All()) toys.push_back(toy.sceneName);
  return toys;
}

// The dump of --dump, when asked for; false (with a message) when it cannot be written.
bool WriteDump(AppSession& session, const CommandLine& options) {
  if (options.dump.empty()) return true;
  if (WriteWhole(options.dump, session.Runner().Dump().dump(1) + "\n")) return true;
  std::cerr << "vindra: cannot write dump " << options.dump << ": " << std::strerror(errno) << "\n";
  return false;
}

double Percentile(std::vector<double> values, double p) {
  if (values.empty()) return 0;
  std::sort(values.begin(), values.end());
  size_t i = static_cast<size_t>(std::clamp(p * (values.size() - 1) + 0.5, 0.0, double(values.size() - 1)));
  return values[i];
}

}  // namespace

int RunHeadless(const CommandLine& options, AppContent content) {
  std::optional<ScenarioScript> script = LoadScript(options);
  if (!script) return 2;
  if (!options.dump.empty() && !OutputPlaceExists(options.dump, "dump")) return 2;
  AppSession session(options, AppSession::Output::Headless, std::move(content));
  if (int status = Prepare(session, options, *script); status >= 0) return status;
  return WriteDump(session, options) ? 0 : 1;
}

int RunScreenshot(const CommandLine& options, AppContent content) {
  std::optional<ScenarioScript> script = LoadScript(options);
  if (!script || !OutputPlaceExists(options.screenshot, "picture")) return 2;
  AppSession session(options, AppSession::Output::Offscreen, std::move(content));
  if (int status = Prepare(session, options, *script); status >= 0) return status;
  session.Runner().StepFrame();
  Image picture;
  if (!session.Render().ReadPixels(picture) || !WritePng(picture, options.screenshot)) {
    std::cerr << "vindra: cannot write " << options.screenshot << "\n";
    return 1;
  }
  std::cout << "wrote " << options.screenshot << " (" << picture.width << "x" << picture.height << ")\n";
  return 0;
}

// Times every frame after the warm-up: those the script steps (so that its splits, slices and
// presses count) and then more, until at least N. A frame's rendering is the draw list and the
// driver's work up to the finished picture; its simulation is everything else; the whole frame is
// both, what a player waits for.
int RunFramesReport(const CommandLine& options, AppContent content) {
  std::optional<ScenarioScript> script = LoadScript(options);
  if (!script) return 2;
  AppSession session(options, AppSession::Output::Offscreen, std::move(content));
  if (int status = Open(session, options); status >= 0) return status;
  RenderSystem* render = session.engine().GetSystem<RenderSystem>();
  // Frames that made objects (the pieces of a split, slice or shatter, a thrown object) have a
  // budget of their own, so the others are reported apart too.
  std::vector<double> simulation, rendering, steady, whole;
  using Clock = std::chrono::steady_clock;
  auto frameStart = Clock::now();
  bool timing = false;
  uint64_t made = session.engine().objects.MadeCount();
  session.Runner().OnFrameStepped([&] {
    const auto stepped = Clock::now();
    session.Context()->Present();  // waits for the driver, so its work counts as rendering
    if (timing) {
      const double step = std::chrono::duration<double, std::milli>(stepped - frameStart).count();
      const double draw = render->LastFrameMilliseconds();
      rendering.push_back(draw + std::chrono::duration<double, std::milli>(Clock::now() - stepped).count());
      simulation.push_back(std::max(0.0, step - draw));
      whole.push_back(simulation.back() + rendering.back());
      if (session.engine().objects.MadeCount() == made) steady.push_back(simulation.back());
    }
    made = session.engine().objects.MadeCount();
    frameStart = Clock::now();
  });
  // Warm-up first: shader compilation and first uploads are not what a player feels each frame.
  for (int i = 0; i < kWarmUpFrames; ++i) session.Runner().StepFrame();
  timing = true;
  frameStart = Clock::now();
  if (int status = RunScript(session, options, *script); status >= 0) return status;
  while (simulation.size() < static_cast<size_t>(options.framesReport)) session.Runner().StepFrame();
  std::printf("frames %zu after %d warm-up frames, on %u cores (ms)\n", simulation.size(), kWarmUpFrames,
              UsableCores());
  std::printf("simulation  p50 %.3f  p99 %.3f  max %.3f\n", Percentile(simulation, 0.5), Percentile(simulation, 0.99),
              Percentile(simulation, 1.0));
  std::printf("  of which %zu frames made no objects: p50 %.3f  p99 %.3f  max %.3f\n", steady.size(),
              Percentile(steady, 0.5), Percentile(steady, 0.99), Percentile(steady, 1.0));
  std::printf("rendering   p50 %.3f  p99 %.3f  max %.3f\n", Percentile(rendering, 0.5), Percentile(rendering, 0.99),
              Percentile(rendering, 1.0));
  std::printf("frame       p50 %.3f  p99 %.3f  max %.3f\n", Percentile(whole, 0.5), Percentile(whole, 0.99),
              Percentile(whole, 1.0));
  return 0;
}

// Plays one toy, or every toy in turn through the home menu, for --seconds each, then says what
// it found (and writes the dump of the end, when asked). The log stays off the terminal: an hour
// of play writes a great many lines.
int RunMonkey(const CommandLine& options, AppContent content) {
  AppSession session(options, AppSession::Output::Headless, std::move(content));
  GlobalLog().SetEcho(false);
  const std::vector<std::string> toys = MonkeyToys(session, options);
  if (toys.empty()) {
    std::cerr << "vindra: no toy '" << options.scene << "' on the home menu (see --list-scenes)\n";
    return 2;
  }
  const auto started = std::chrono::steady_clock::now();
  const MonkeyReport report =
      options.scene.empty() ? JourneyAsMonkey(session, toys, options.seed, options.monkeySeconds)
                            : PlayToyAsMonkey(session, toys.front(), options.seed, options.monkeySeconds);
  const double real = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
  std::printf("monkey seed %llu, %s: %.1f s of play, %lld frames, %d visits, at most %d objects, %.1f s real time\n",
              static_cast<unsigned long long>(options.seed), options.scene.empty() ? "every toy" : toys.front().c_str(),
              report.playedSeconds, static_cast<long long>(report.frames), report.visits, report.peakObjects, real);
  std::printf("longest frame %.1f ms; objects %d once settled, %d at the end\n", report.longestFrameSeconds * 1000,
              report.settledObjects, report.lastVisitObjects);
  if (!WriteDump(session, options)) return 1;
  if (report.faults.empty()) {
    std::printf("no fault\n");
    return 0;
  }
  std::printf("%s", DescribeFaults(report).c_str());
  return 1;
}

}  // namespace vindra
