// Formats a driver's status code the way its documentation lists them (0x0502, 0x3003).
#pragma once

#include <cstdio>
#include <string>

namespace vindra {

inline std::string HexCode(unsigned value) {
  char text[16];
  std::snprintf(text, sizeof text, "0x%04x", value);
  return text;
}

}  // namespace vindra
