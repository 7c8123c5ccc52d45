// Number formatting for log lines.
#include "ui/LogFormat.h"

#include <charconv>

namespace vindra {

// Prints numbers through std::to_chars, which ignores the locale. FormatVector uses FormatFloat
// for both parts, so 0.5 and -3 give "(0.5, -3)".
std::string FormatFloat(float value) {
  char buffer[32];
  auto [end, ec] = std::to_chars(buffer, buffer + sizeof buffer, value);
  return ec == std::errc() ? std::string(buffer, end) : std::string("nan");
}

std::string FormatVector(const vec2& value) {
  std::string text = "(";
  text += FormatFloat(value.x);
  text += ", ";
  text += FormatFloat(value.y);
  return text + ")";
}

}  // namespace vindra
