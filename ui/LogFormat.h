// How shell log lines print numbers: a float in its shortest form that reads back exactly
// ("0.05", "1280", "-3.5"), a vector as "(x, y)" of such floats.
#pragma once

#include <string>

#include "engine/math/Math.h"

namespace vindra {

std::string FormatFloat(float value);
std::string FormatVector(const vec2& value);

}  // namespace vindra
