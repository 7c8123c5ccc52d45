// Repeating two-colour patterns: checker, stripes and dots, all tileable.
#pragma once

#include "engine/image/Image.h"

namespace vindra {

struct CheckerDef {
  int width = 256;
  int height = 256;
  int cells = 8;  // squares across the width; tiles when the height holds whole squares too
  Color colorA = Hex(0xffffff);
  Color colorB = Hex(0xd9dee8);  // the bottom-left square
};

struct StripesDef {
  int width = 256;
  int height = 256;
  // Stripe pairs across the image along x and along y: (8, 0) makes 8 vertical pairs, (6, 6)
  // diagonal ones. Whole numbers keep the pattern tileable at any angle.
  glm::ivec2 repeats{8, 0};
  float fraction = 0.5f;  // share of each pair in colorA
  Color colorA = Hex(0xffffff);
  Color colorB = Hex(0xf7b6c8);
};

struct DotsDef {
  int width = 256;
  int height = 256;
  glm::ivec2 repeats{6, 6};  // dots along x and y
  float radius = 0.25f;      // of a dot, as a share of its cell's width
  bool staggered = true;     // every other row shifted by half a cell (tiles with even rows)
  Color dotColor = Hex(0xffffff);
  Color background = Hex(0x9fd8e8);
};

Image MakeChecker(const CheckerDef& def = {});
Image MakeStripes(const StripesDef& def = {});
Image MakeDots(const DotsDef& def = {});

}  // namespace vindra
