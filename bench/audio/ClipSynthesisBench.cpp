// Cost of synthesising every clip the app registers (the shell's, the Kit's and the toys' own):
// the whole of it (goal: under 200 ms on one core), and each recipe.
#include <benchmark/benchmark.h>

#include "app/BuildList.h"

namespace vindra {
namespace {

const std::vector<ClipRecipe>& AppClips() {
  static const std::vector<ClipRecipe> clips = MakeAppContent(AllToys()).clips;
  return clips;
}

void BM_SynthesiseWholeLibrary(benchmark::State& state) {
  for (auto _ : state) {
    for (const ClipRecipe& recipe : AppClips()) benchmark::DoNotOptimize(Synthesise(recipe));
  }
}
BENCHMARK(BM_SynthesiseWholeLibrary)->Unit(benchmark::kMillisecond);

void BM_SynthesiseRecipe(benchmark::State& state) {
  const ClipRecipe& recipe = AppClips()[size_t(state.range(0))];
  state.SetLabel(recipe.name);
  for (auto _ : state) benchmark::DoNotOptimize(Synthesise(recipe));
}
BENCHMARK(BM_SynthesiseRecipe)->DenseRange(0, int64_t(AppClips().size()) - 1)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vindra
