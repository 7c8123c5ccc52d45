// The rounded trays that hold a toy's controls above the banner, the row of colour swatches that
// the press toys put in one, and the counter pill under the overlay's buttons.
#pragma once

#include <functional>
#include <span>
#include <string>

#include "engine/ui/WidgetKit.h"

namespace vindra {

struct Swatch {
  const char* name;  // the button's object name
  unsigned rgb;
};

// A soft white tray with its shadow under `parent` (a canvas).
UiImage* MakeTray(const std::string& name, Transform& parent, const Placement& placement);
// Round swatch buttons across the middle of `tray`, `spacing` canvas units apart; a press hands
// the swatch's image (its colour) to `onPick`.
void MakeSwatchRow(Transform& tray, std::span<const Swatch> swatches, std::function<void(const UiImage*)> onPick,
                   float spacing = 96);
// A pill showing "0", centred below the overlay's buttons, in a group that fills `canvas`
// ("CounterGroup/Counter/_txtShow"); returns its label.
Text* MakeCounterPill(Transform& canvas);

}  // namespace vindra
