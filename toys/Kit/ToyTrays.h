// The rounded trays that hold a toy's controls above the banner, the row of colour swatches that
// the press toys put in one, the counter pill under the overlay's buttons and a one-line hint.
#pragma once

#include <functional>
#include <optional>
#include <span>
#include <string>

#include "engine/image/Image.h"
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
// The toy's little picture (white on transparent, drawn in `tint`) left of a counter's number.
struct CounterPicture {
  Image image;
  Color tint;
};
// Where the counter pill's top edge may stand, canvas units below the screen's top: under the
// overlay's buttons, or level with them for a toy that needs the room below.
constexpr float kCounterBelowButtons = 150;
constexpr float kCounterBetweenButtons = 34;
// A pill showing "0", centred across `canvas`, `fromTop` below its top edge, in a group that fills
// it ("CounterGroup/Counter/_txtShow", the label named `labelName` after the field that holds it),
// ignoring touches; returns its label.
Text* MakeCounterPill(Transform& canvas, const std::string& labelName = "_txtShow",
                      const std::optional<CounterPicture>& picture = std::nullopt,
                      float fromTop = kCounterBelowButtons);

// Where a hint goes: where nothing the toy is played with stays; under the overlay's buttons
// is for toys without a counter pill whose objects lie low.
enum class HintPlace { AboveBanner, UnderOverlay };
// "Hint" on its own canvas: what the finger can do, in a calm grey.
Text* MakeHint(const std::string& words, HintPlace place = HintPlace::AboveBanner);

}  // namespace vindra
