// The change counter's reading.
#include "engine/graphics/ChangeCounter.h"

#include "engine/graphics/PaintableTexture.h"

namespace vindra {

// Reads the painted share of a texture, or its complement for the Unpainted target: 0.25 painted
// gives 0.75. The dump calls the same method.
float ChangeCounter::Ratio() const {
  if (!paintableTexture || paintableTexture->PaintablePixels() == 0) return 0;
  const float painted = paintableTexture->PaintedFraction();
  return target == Target::Painted ? painted : 1.0f - painted;
}

void ChangeCounter::DescribeFields(FieldWriter& w) const {
  w("paintableTexture", paintableTexture);
  w("target", target);
  w.Show("ratio", Ratio());
}

}  // namespace vindra
