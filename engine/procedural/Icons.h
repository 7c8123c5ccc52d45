// The overlay's and menus' small icons, drawn as anti-aliased shapes on a transparent background.
#pragma once

#include <array>

#include "engine/image/Image.h"

namespace vindra {

enum class IconKind { Home, SoundOn, SoundOff, VibrationOn, VibrationOff, Close, Star, Heart, Back, Play };

inline constexpr std::array<IconKind, 10> kAllIconKinds{
    IconKind::Home, IconKind::SoundOn, IconKind::SoundOff, IconKind::VibrationOn, IconKind::VibrationOff,
    IconKind::Close, IconKind::Star,   IconKind::Heart,    IconKind::Back,        IconKind::Play};

// A square icon in one colour (white by default, so a widget can tint it) with a margin of about
// a twelfth of its size; shapes are drawn on a 24-unit grid scaled to `size`.
Image MakeIcon(IconKind kind, int size = 128, const Color& color = Colors::white);

}  // namespace vindra
