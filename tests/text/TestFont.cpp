// The shared test atlas.
#include "TestFont.h"

namespace vindra::test {

const FontAtlas& TestFont() {
  static const FontAtlas font = FontAtlas::Load({});
  return font;
}

}  // namespace vindra::test
