// Numbers as analytics texts.
#pragma once

#include <string>

namespace vindra {

// One decimal digit in the C locale, halves rounded away from zero, as a person reads the value:
// 1.5833334 gives "1.6", 0.25 gives "0.3", 0.35 gives "0.4", 12 gives "12.0".
std::string FormatOneDecimal(float value);

}  // namespace vindra
