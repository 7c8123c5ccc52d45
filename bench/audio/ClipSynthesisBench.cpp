// Cost of synthesising the clip library: the whole of it (goal: under 200 ms on one core), and each recipe.
#include <benchmark/benchmark.h>

#include "engine/audio/ClipRecipes.h"

namespace vindra {
namespace {

void BM_SynthesiseWholeLibrary(benchmark::State& state) {
  for (auto _ : state) {
    for (const ClipRecipe& recipe : ClipRecipes()) benchmark::DoNotOptimize(Synthesise(recipe));
  }
}
BENCHMARK(BM_SynthesiseWholeLibrary)->Unit(benchmark::kMillisecond);

void BM_SynthesiseRecipe(benchmark::State& state) {
  const ClipRecipe& recipe = ClipRecipes()[size_t(state.range(0))];
  state.SetLabel(recipe.name);
  for (auto _ : state) benchmark::DoNotOptimize(Synthesise(recipe));
}
BENCHMARK(BM_SynthesiseRecipe)->DenseRange(0, int64_t(ClipRecipes().size()) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vindra
