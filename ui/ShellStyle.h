// The shell's palette and text sizes, so every screen shares one calm look.
#pragma once

#include "engine/math/Math.h"

namespace vindra::ShellStyle {

inline constexpr Color ink = Hex(0x3b3552);       // titles and icons
inline constexpr Color softInk = Hex(0x6b6584);   // body text
inline constexpr Color paper = Hex(0xfffaf4);     // cards and panels
inline constexpr Color accent = Hex(0x8f86ff);    // the main action
inline constexpr Color accentSoft = Hex(0xdcd8ff);
inline constexpr Color backdropTop = Hex(0xe8e4ff);
inline constexpr Color backdropBottom = Hex(0xffe9ef);

inline constexpr float titleSize = 56;
inline constexpr float headingSize = 40;
inline constexpr float bodySize = 30;

}  // namespace vindra::ShellStyle
