// Colour bands: each row takes the band its centre falls in, blended with the neighbour across an
// edge that runs through the row.
#include "engine/procedural/ColorBands.h"

#include "engine/procedural/ImageDraw.h"

namespace vindra {

Image MakeColorBands(const ColorBandsDef& def) {
  if (def.colors.empty()) return Image(std::max(def.width, 0), std::max(def.height, 0), Colors::white);
  const size_t count = def.colors.size();
  // Band edges in pixels from the top, ends included.
  std::vector<float> edges{0};
  float total = 0;
  for (size_t i = 0; i < count; ++i) {
    const float w = i < def.weights.size() && def.weights[i] > 0 ? def.weights[i] : 1.0f;
    total += w;
    edges.push_back(total);
  }
  for (float& e : edges) e *= static_cast<float>(def.height) / total;

  std::vector<Color> rows(static_cast<size_t>(std::max(def.height, 0)));
  for (int row = 0; row < def.height; ++row) {
    const float top = static_cast<float>(row), bottom = top + 1;
    Color mixed(0);
    for (size_t i = 0; i < count; ++i) {
      const float covered = std::min(bottom, edges[i + 1]) - std::max(top, edges[i]);
      if (covered > 0) mixed += def.colors[i] * covered;
    }
    rows[static_cast<size_t>(row)] = mixed;
  }
  return MakeImage(def.width, def.height, [&](int, int y) { return rows[static_cast<size_t>(def.height - 1 - y)]; });
}

}  // namespace vindra
