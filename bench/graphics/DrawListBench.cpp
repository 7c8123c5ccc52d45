// Our own cost of a frame's draw list: 1,000 mesh renderers through the recording back-end.
#include <benchmark/benchmark.h>

#include "engine/core/Engine.h"
#include "engine/graphics/RenderSystem.h"
#include "engine/graphics/SceneKit.h"
#include "engine/procedural/BoxShapes.h"
#include "engine/render/RecordingBackend.h"

namespace vindra {
namespace {

// Times only BuildFrame, on a scene of one camera, one light and 1,000 boxes that share one mesh
// and one material.
void BM_DrawListOf1000Renderers(benchmark::State& state) {
  EngineConfig config;
  config.echoLog = false;
  Engine engine(config);
  RecordingBackend backend;
  RenderSystem& render = engine.AddSystem<RenderSystem>(backend);
  MakeCamera();
  MakeLight();
  auto mesh = Mesh::Make(MakeBox(), "Box");
  auto material = Material::Make("Soft", Hex(0xc9b6f2));
  for (int i = 0; i < 1000; ++i) {
    MeshRenderer* r = MakeMeshObject("Box", mesh, material);
    // A grid of 40 columns by 25 rows: i = 999 gives column 39 and row 24, so x = 9.5 and y = 6.
    r->transform().SetPosition({(i % 40) * 0.5f - 10, (i / 40) * 0.5f - 6, 10});
  }
  // Steps the engine once before timing, so the new objects have been through a frame.
  engine.Step(1.0f / 60);
  for (auto _ : state) benchmark::DoNotOptimize(render.BuildFrame().cameras.size());
}
BENCHMARK(BM_DrawListOf1000Renderers)->Unit(benchmark::kMillisecond);

}  // namespace
}  // namespace vindra
