// Cost of drawing a frame: GL back-end on the offscreen context (submission alone and with the
// rasteriser finished), and the headless recorder for the same frame.
#include <benchmark/benchmark.h>
#include <epoxy/gl.h>

#include "engine/render/GlBackend.h"
#include "engine/render/OffscreenContext.h"
#include "engine/render/RecordingBackend.h"
#include "tests/render/DemoFrame.h"

namespace vindra::test {
namespace {

constexpr ivec2 kSize{720, 1280};

// 1,000 small shapes in a 25 × 40 grid, a fifth of them transparent.
FrameDesc ThousandItems(const DemoMeshes& meshes) {
  CameraPass camera = PerspectiveCamera({0, 12, -16}, {0, 0, 4}, 55, float(kSize.x) / kSize.y);
  const ShaderKind shaders[] = {ShaderKind::Lambert, ShaderKind::Standard, ShaderKind::Unlit};
  for (int i = 0; i < 1000; ++i) {
    const vec3 at{(i % 25 - 12) * 0.6f, 0, (i / 25) * 0.6f};
    MaterialState material = Lit(shaders[i % 3], Hex(0xa8dcc8));
    if (i % 5 == 0) material = Material(ShaderKind::Standard, Hex(0x7fb2ff, 0.5f), BlendMode::Alpha);
    camera.items.push_back(Shape(i % 2 ? meshes.box : meshes.sphere, at, 10.0f * i, 0.4f, material));
  }
  return WithCanvas(std::move(camera), meshes, kSize);
}

struct GlBench {
  std::unique_ptr<OffscreenContext> context = OffscreenContext::Create(kSize);
  std::unique_ptr<GlBackend> backend = context ? GlBackend::Create() : nullptr;
};

// `finish`: wall time includes the rasteriser threads; otherwise they are waited for untimed.
void RunGl(benchmark::State& state, FrameDesc (*build)(const DemoMeshes&), int sphereRings, bool finish) {
  GlBench gl;
  if (!gl.backend) return state.SkipWithError("no offscreen GL context");
  DemoMeshes meshes = CreateDemoMeshes(*gl.backend, sphereRings);
  FrameDesc frame = build(meshes);
  gl.backend->Render(frame);  // warm-up: shader variants, buffer growth
  glFinish();
  for (auto _ : state) {
    gl.backend->Render(frame);
    if (finish) {
      glFinish();
    } else {
      state.PauseTiming();
      glFinish();
      state.ResumeTiming();
    }
  }
}

FrameDesc ToyFrame(const DemoMeshes& meshes) { return WithCanvas(ToyCamera(meshes, kSize, 36), meshes, kSize); }

// Boxes and 256-triangle spheres: the back-end's own cost per item shows, not the rasteriser's.
void BM_GlRender1000Items(benchmark::State& state) { RunGl(state, ThousandItems, 8, false); }
void BM_GlRender1000ItemsFinished(benchmark::State& state) { RunGl(state, ThousandItems, 8, true); }
// 36 lit shapes (spheres of 1,024 triangles), ground, glass, 200 sparks, a canvas.
void BM_GlRenderToyFrameFinished(benchmark::State& state) { RunGl(state, ToyFrame, 16, true); }

void BM_RecordingRender1000Items(benchmark::State& state) {
  RecordingBackend backend;
  DemoMeshes meshes = CreateDemoMeshes(backend, 8);
  FrameDesc frame = ThousandItems(meshes);
  for (auto _ : state) {
    backend.Render(frame);
    benchmark::DoNotOptimize(backend.LastFrame());
  }
}

BENCHMARK(BM_GlRender1000Items)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_GlRender1000ItemsFinished)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_GlRenderToyFrameFinished)->Unit(benchmark::kMicrosecond)->UseRealTime();
BENCHMARK(BM_RecordingRender1000Items)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vindra::test
