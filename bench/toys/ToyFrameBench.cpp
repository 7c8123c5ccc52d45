// Cost of drawing one frame of each scene of the build list offscreen at 720×1280, the scene held
// still after it has opened and settled: the draw list, the GL back-end and the rasteriser up to
// the finished picture. A change that makes one scene slower to draw shows up here.
#include <benchmark/benchmark.h>

#include "app/AppSession.h"
#include "app/BuildList.h"
#include "engine/core/Log.h"
#include "engine/graphics/RenderSystem.h"

namespace vindra {
namespace {

constexpr int kSettleFrames = 30;

void BM_DrawSceneFrame(benchmark::State& state, const std::string& scene) {
  GlobalLog().SetEcho(false);
  CommandLine options;
  options.mode = CommandLine::Mode::FramesReport;
  AppSession session(options, AppSession::Output::Offscreen, MakeAppContent(AllToys()));
  if (!session.Ok()) return state.SkipWithError("no offscreen GL context");
  // Each frame of the boot and the load is finished as it would be shown, so none piles up
  // for the first timed one.
  session.Runner().OnFrameStepped([&session] { session.Context()->Present(); });
  session.Boot();
  if (!session.OpenScene(scene)) return state.SkipWithError("no such scene");
  for (int i = 0; i < kSettleFrames; ++i) session.Runner().StepFrame();
  RenderSystem* render = session.engine().GetSystem<RenderSystem>();
  for (auto _ : state) {
    render->LateFrame();
    session.Context()->Present();
  }
}

// One benchmark per scene after the boot splash, named after it.
bool RegisterScenes() {
  const AppContent content = MakeAppContent(AllToys());
  for (size_t i = 1; i < content.scenes.size(); ++i) {
    const std::string name = content.scenes[i].name;
    benchmark::RegisterBenchmark(("BM_DrawSceneFrame/" + name).c_str(), BM_DrawSceneFrame, name)
        ->Unit(benchmark::kMillisecond)
        ->UseRealTime();
  }
  return true;
}
const bool registered = RegisterScenes();

}  // namespace
}  // namespace vindra
