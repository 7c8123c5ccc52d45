// vindra in a browser: the app booted on the page's canvas and stepped from the browser's
// animation frame, with the page's hooks (the same dump as the desktop's runner, where a finger
// lands, frame times) for the tests that drive it.
#include <emscripten/emscripten.h>

#include <chrono>
#include <iostream>
#include <memory>
#include <nlohmann/json.hpp>

#include "app/AppSession.h"
#include "app/BuildList.h"
#include "app/CommandLine.h"
#include "app/FrameLoop.h"
#include "engine/audio/web/AudioStart.h"
#include "engine/core/BackgroundTask.h"
#include "engine/haptics/Haptics.h"
#include "engine/haptics/web/WebVibration.h"
#include "engine/render/PlatformWindow.h"

using namespace vindra;

namespace {

// Of each frame, the time the warm-ups (clip synthesis, card icons) may take in slices.
constexpr double kWarmUpSliceSeconds = 0.004;
// Frame times kept for the page's report.
constexpr size_t kFrameTimesKept = 3600;

using Clock = std::chrono::steady_clock;

struct WebApp {
  std::unique_ptr<AppSession> session;
  std::unique_ptr<FrameLoop> loop;
  bool homeReadySeen = false;
  Clock::time_point lastFrame;
  std::vector<double> stepMs, intervalMs;
  std::string text;  // the last string handed to the page
};

WebApp& App() {
  static WebApp app;
  return app;
}

// The data directory is mounted on IndexedDB by the page (module.js); it keeps what changed.
EM_JS(void, vindra_js_persist_data, (), { Module.vindraStorage.persist(); });
EM_JS(void, vindra_js_mark, (const char* name), { performance.mark(UTF8ToString(name)); });
// A page cannot close itself: after the quit sequence it says how to play again.
EM_JS(void, vindra_js_show_closed, (), {
  var cover = document.getElementById('loading');
  cover.textContent = 'Vindra 3D has closed. Reload the page to play again.';
  cover.style.display = 'flex';
});

void Keep(std::vector<double>& times, double ms) {
  if (times.size() == kFrameTimesKept) times.erase(times.begin());
  times.push_back(ms);
}

void Frame() {
  WebApp& app = App();
  const Clock::time_point start = Clock::now();
  const bool goOn = app.loop->Step();
  BackgroundTask::RunSlices(kWarmUpSliceSeconds);
  vindra_js_persist_data();
  Keep(app.stepMs, std::chrono::duration<double, std::milli>(Clock::now() - start).count());
  if (app.lastFrame != Clock::time_point{})
    Keep(app.intervalMs, std::chrono::duration<double, std::milli>(start - app.lastFrame).count());
  app.lastFrame = start;
  if (!app.homeReadySeen && app.session->HomeMenuReady()) {
    app.homeReadySeen = true;
    vindra_js_mark("vindra-home-ready");
  }
  if (goOn) return;
  emscripten_cancel_main_loop();
  app.session->engine().RunQuitSequence();
  vindra_js_persist_data();
  vindra_js_show_closed();
}

void HookBrowser(Engine& engine, PlatformWindow& window) {
  engine.application.urlOpener = [&window](const std::string& url) { window.OpenUrl(url); };
  if (HapticSystem* haptics = engine.GetSystem<HapticSystem>()) haptics->SetDevice(&VibrateInBrowser);
  StartAudioOnFirstTouch();
}

const char* Hand(std::string text) {
  App().text = std::move(text);
  return App().text.c_str();
}

}  // namespace

extern "C" {

// The desktop runner's dump of this moment, as JSON text.
EMSCRIPTEN_KEEPALIVE const char* vindra_dump() { return Hand(App().session->Runner().Dump().dump()); }

// Where a finger lands on the object at `path`, as "[x, y]" in pixels from the bottom left of the
// canvas's drawing buffer; "null" when it is not on screen.
EMSCRIPTEN_KEEPALIVE const char* vindra_locate(const char* path) {
  std::optional<vec2> point = App().session->ScreenPointOf(path);
  return Hand(point ? nlohmann::json::array({point->x, point->y}).dump() : "null");
}

EMSCRIPTEN_KEEPALIVE int vindra_home_ready() { return App().session && App().session->HomeMenuReady() ? 1 : 0; }

EMSCRIPTEN_KEEPALIVE int vindra_loading() { return App().session && App().session->ShellIsLoading() ? 1 : 0; }

// The frames since the last call, in ms: {"step": the app's work, "interval": between frames}.
EMSCRIPTEN_KEEPALIVE const char* vindra_frame_times() {
  WebApp& app = App();
  std::string text = nlohmann::json{{"step", app.stepMs}, {"interval", app.intervalMs}}.dump();
  app.stepMs.clear();
  app.intervalMs.clear();
  return Hand(std::move(text));
}

EMSCRIPTEN_KEEPALIVE const char* vindra_audio_state() { return Hand(AudioState()); }

}  // extern "C"

int main(int argc, char** argv) {
  vindra_js_mark("vindra-main");
  std::string error;
  std::optional<CommandLine> options = ParseCommandLine(argc, argv, error);
  if (!options || options->mode != CommandLine::Mode::Window) {
    std::cerr << "[error] vindra: " << (options ? "a page plays in its window only" : error) << "\n";
    return 2;
  }
  WebApp& app = App();
  app.session = std::make_unique<AppSession>(*options, AppSession::Output::Window, MakeAppContent(AllToys()));
  if (!app.session->Ok() || !app.session->Window()) {
    std::cerr << "[error] vindra: the page could not be drawn on (see the log above)\n";
    return 1;
  }
  HookBrowser(app.session->engine(), *app.session->Window());
  app.session->Boot();
  if (!options->scene.empty() && !app.session->OpenScene(options->scene))
    std::cerr << "[warning] vindra: no scene '" << options->scene << "'; staying on the home menu\n";
  app.loop = std::make_unique<FrameLoop>(*app.session);
  emscripten_set_main_loop(&Frame, 0, false);
  return 0;
}
