// Rounding the shortest decimal text of a float to one digit.
#include "services/DecimalFormat.h"

#include <charconv>
#include <cmath>

namespace vindra {

namespace {

// Adds one to the last digit of `digits` ("129" -> "130", "99" -> "100").
void IncrementDecimal(std::string& digits) {
  for (size_t i = digits.size(); i-- > 0;) {
    if (digits[i] != '9') {
      ++digits[i];
      return;
    }
    digits[i] = '0';
  }
  digits.insert(digits.begin(), '1');
}

}  // namespace

std::string FormatOneDecimal(float value) {
  char buffer[64];
  // The shortest text that reads back as `value`: the number as written, not its binary neighbour.
  auto [end, error] = std::to_chars(buffer, buffer + sizeof(buffer), value, std::chars_format::fixed);
  std::string text(buffer, error == std::errc() ? end : buffer);
  if (!std::isfinite(value) || text.empty()) return text;

  bool negative = text.front() == '-';
  if (negative) text.erase(0, 1);
  size_t point = text.find('.');
  std::string whole = text.substr(0, point);
  std::string fraction = point == std::string::npos ? "" : text.substr(point + 1);
  std::string tenths = whole + (fraction.empty() ? '0' : fraction[0]);  // the value × 10, truncated
  if (fraction.size() > 1 && fraction[1] >= '5') IncrementDecimal(tenths);

  std::string result = tenths.substr(0, tenths.size() - 1) + "." + tenths.back();
  bool zero = tenths.find_first_not_of('0') == std::string::npos;
  return (negative && !zero ? "-" : "") + result;
}

}  // namespace vindra
