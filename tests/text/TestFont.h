// One regular DejaVu atlas shared by the text tests (baking it per test would dominate their time).
#pragma once

#include "engine/text/FontAtlas.h"

namespace vindra::test {

const FontAtlas& TestFont();

}  // namespace vindra::test
