// The few words a toy shows: its counter, a soft white pill under the overlay's buttons with the
// toy's little picture and a number ("0" to begin with), and a one-line hint.
#pragma once

#include <string>

#include "engine/image/Image.h"
#include "engine/ui/Text.h"

namespace vindra {

// `labelName` names the number's widget after the field that holds it; the picture is white on
// transparent and drawn in `tint`.
Text* MakeCounterPill(const std::string& labelName, const Image& picture, const Color& tint);
// Where a hint goes: where nothing the toy is played with stays; under the overlay's buttons
// is for toys without a counter pill whose objects lie low.
enum class HintPlace { AboveBanner, UnderOverlay };

// "Hint" on its own canvas: what the finger can do, in a calm grey.
Text* MakeHint(const std::string& words, HintPlace place = HintPlace::AboveBanner);

}  // namespace vindra
