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
// Where the counter pill's top edge may stand, canvas units below the screen's top: under the
// overlay's buttons, or level with them for a toy that needs the room below.
constexpr float kCounterBelowButtons = 150;
constexpr float kCounterBetweenButtons = 34;
// A pill showing "0", centred across `canvas`, `fromTop` below its top edge, in a group that fills
// it ("CounterGroup/Counter/_txtShow"), ignoring touches; returns its label.
Text* MakeCounterPill(Transform& canvas, float fromTop = kCounterBelowButtons);

}  // namespace vindra
