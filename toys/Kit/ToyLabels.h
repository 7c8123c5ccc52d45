// The few words a toy shows: its counter, a soft white pill under the overlay's buttons with the
// toy's little picture and a number ("0" to begin with), and a one-line hint above the banner.
#pragma once

#include <string>

#include "engine/image/Image.h"
#include "engine/ui/Text.h"

namespace vindra {

// `labelName` names the number's widget after the field that holds it; the picture is white on
// transparent and drawn in `tint`.
Text* MakeCounterPill(const std::string& labelName, const Image& picture, const Color& tint);
// "Hint" on its own canvas: what the finger can do, in a calm grey.
Text* MakeHint(const std::string& words);

}  // namespace vindra
