// A window in a soft wall, for the screen-space toys played on a pane of glass: a pastel
// landscape behind the glass (sky, sun, clouds, hills with round trees, flowers, the sea if
// asked for) and a rounded frame with a sill around it, lit for a little depth.
#pragma once

#include <array>
#include <cstdint>

#include "engine/image/Image.h"
#include "engine/math/Math.h"

namespace vindra {

struct WindowViewDef {
  Rect pane{-3.05f, -4.3f, 6.1f, 8.5f};  // the glass, world x/y (x, y of the bottom left)
  float viewZ = 6;                        // the landscape's plane behind the glass
  float frameZ = 1;                       // the frame's middle
  Color skyTop = Hex(0x9ccaf0);
  Color skyHorizon = Hex(0xfde3d6);
  Color sun = Hex(0xfff3c4);
  Color sunGlow = Hex(0xffe9b0, 0.55f);
  vec2 sunAt{0.72f, 0.74f};  // in the pane, 0..1
  Color cloudTop = Hex(0xffffff);
  Color cloudBottom = Hex(0xe6e4f4);
  std::array<Color, 3> hills{Hex(0xb9d7e8), Hex(0x9fd3b8), Hex(0x86c79f)};  // far, middle, near
  Color trees = Hex(0x6fb68c);
  bool sea = false;  // a calm sea band at the horizon in place of the far hills
  Color seaTop = Hex(0xa9d2ec);
  Color seaBottom = Hex(0x8cc3e3);
  Color frame = Hex(0xfbf6f1);
  uint32_t seed = 1;
};

// Builds the landscape ("WindowView"), the sun's glow and the frame ("WindowFrame").
void MakeWindowView(const WindowViewDef& def);

// The home card's picture of a pane, a white rounded rectangle on transparent, for a toy's icon
// to draw on.
Image DrawPaneIcon(int size);

}  // namespace vindra
