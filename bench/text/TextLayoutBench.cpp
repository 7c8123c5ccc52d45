// Text benchmarks: baking the UI font and laying out a 200-character paragraph. Kept out of
// bench_procedural (which links vindra_procedural only); it needs a target linking vindra_text.
#include <benchmark/benchmark.h>

#include "engine/text/TextLayout.h"

namespace vindra {
namespace {

// 200 characters with accents and typographic punctuation.
constexpr const char* kParagraph =
    "Pop the bubbles, spin the spinner and breathe slowly. Every toy here is made in code, "
    "with soft shapes and calm colours — no assets at all… Tap • hold • swipe: café, crème, 25 °C! "
    "Sleep well, friends.";

void BM_BakeFont64(benchmark::State& state) {
  for (auto _ : state) benchmark::DoNotOptimize(FontAtlas::Load({}));
}

void BM_LayoutParagraph200(benchmark::State& state) {
  const FontAtlas font = FontAtlas::Load({});
  TextStyle style;
  style.fontSize = 28;
  style.align = TextAlign::Center;
  for (auto _ : state) benchmark::DoNotOptimize(LayoutText(font, kParagraph, style, {{0, 0}, {640, 400}}));
}

BENCHMARK(BM_BakeFont64)->Unit(benchmark::kMillisecond);
BENCHMARK(BM_LayoutParagraph200)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace vindra
