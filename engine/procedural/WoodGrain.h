// Wood grain: soft growth lines running along v that wander with noise, for planks, handles and
// pencils. Tiles in both directions.
#pragma once

#include <cstdint>

#include "engine/image/Image.h"

namespace vindra {

struct WoodGrainDef {
  int width = 128;
  int height = 256;
  uint32_t seed = 1;
  Color light = Hex(0xf3d9b5);  // between the lines
  Color dark = Hex(0xd9b48a);   // the lines themselves
  int lines = 7;                // growth lines across the width; whole numbers keep it tileable
  float wander = 0.9f;          // how far a line strays sideways, in line spacings
  float sharpness = 3;          // larger: thinner, crisper lines
};

Image MakeWoodGrainTexture(const WoodGrainDef& def = {});

}  // namespace vindra
