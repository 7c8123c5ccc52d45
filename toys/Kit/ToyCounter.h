// The counter some toys keep on screen (nails driven, pencils used up): a soft pill at the top
// centre, between the overlay's home button and its switches, with the toy's own little icon.
#pragma once

#include <string>

#include "engine/image/Image.h"

namespace vindra {

class Text;

// A canvas of its own named `name`, under the overlay; the pill ignores touches, so what lies
// under it stays reachable. Returns the number's label, showing "0".
Text* MakeToyCounter(const std::string& name, Image icon, const Color& tint);

}  // namespace vindra
