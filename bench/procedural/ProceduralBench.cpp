// Build times of the larger procedural meshes and textures.
#include <benchmark/benchmark.h>

#include "engine/procedural/BoxShapes.h"
#include "engine/procedural/DomeCell.h"
#include "engine/procedural/Extrusion.h"
#include "engine/procedural/Icons.h"
#include "engine/procedural/Icosphere.h"
#include "engine/procedural/Outlines2D.h"
#include "engine/procedural/RevolvedShapes.h"
#include "engine/procedural/Sprites.h"
#include "engine/procedural/ValueNoise.h"

namespace vindra {
namespace {

// Times one complete build per iteration for a set of procedural meshes and textures. Each
// benchmark passes Run a lambda holding its parameters, and Run calls it in the timed loop and
// hands the result to DoNotOptimize so the compiler cannot drop the build. The result is a
// temporary, so destroying it is timed too.
template <class Build>
void Run(benchmark::State& state, Build&& build) {
  for (auto _ : state) benchmark::DoNotOptimize(build());
}

void BM_Sphere64x32(benchmark::State& s) { Run(s, [] { return MakeSphere({0.5f, 64, 32}); }); }
void BM_Torus64x32(benchmark::State& s) { Run(s, [] { return MakeTorus({0.5f, 0.2f, 64, 32}); }); }
void BM_RoundedBox8(benchmark::State& s) { Run(s, [] { return MakeRoundedBox({vec3(1), 0.15f, 8, 4}); }); }
void BM_Icosphere4(benchmark::State& s) { Run(s, [] { return MakeIcosphere({0.5f, 4}); }); }
// Empty braces take the default parameters, so changing those defaults changes what this benchmark
// measures.
void BM_DomeCell(benchmark::State& s) { Run(s, [] { return MakeDomeCell({}); }); }
void BM_BevelledHeart(benchmark::State& s) {
  // The outline is made once, outside the loop, so only the extrusion is timed. Capturing it by
  // reference works because Run returns before it goes out of scope.
  const std::vector<vec2> outline = HeartOutline(1.0f, 96);
  Run(s, [&] { return MakeExtrusion({outline, 0.2f, 0.04f, 4}); });
}
void BM_Noise512(benchmark::State& s) { Run(s, [] { return MakeNoiseTexture({512, 512}); }); }
// The size comes from the default parameters, not from the 256 in the name.
void BM_Speckle256(benchmark::State& s) { Run(s, [] { return MakeSpeckleTexture({}); }); }
void BM_Icon128(benchmark::State& s) { Run(s, [] { return MakeIcon(IconKind::SoundOn, 128); }); }

BENCHMARK(BM_Sphere64x32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Torus64x32)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_RoundedBox8)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Icosphere4)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_DomeCell)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_BevelledHeart)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Noise512)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Speckle256)->Unit(benchmark::kMicrosecond);
BENCHMARK(BM_Icon128)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vindra
