// The toys' slider: a soft track with its filled part and a round handle, in the shell's colours.
#pragma once

#include <string>

#include "engine/ui/Slider.h"
#include "engine/ui/WidgetKit.h"

namespace vindra {

// The track at `at` under `parent`; the handle reaches past a thin track to a round 84 units.
Slider* MakeToySlider(const std::string& name, Transform& parent, const Placement& at,
                      Slider::Direction direction = Slider::Direction::LeftToRight);

}  // namespace vindra
