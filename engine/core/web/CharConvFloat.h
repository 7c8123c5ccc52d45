// Floating-point std::to_chars and std::from_chars, which the web build's libc++ (emscripten
// 3.1.6) lacks; cmake/WebPlatform.cmake includes this into every file of that build, and the
// desktop's libstdc++ has its own. to_chars writes the shortest text that reads back as the same
// value, fixed or scientific as asked (plain: whichever is shorter, fixed on a tie); from_chars
// keeps the standard's rules: no leading blanks or '+', and "0x1" reads as 0.
#pragma once

#include <cerrno>
#include <charconv>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <string>
#include <type_traits>

namespace vindra::charconv {

template <class T>
T ReadBack(const char* text) {
  if constexpr (std::is_same_v<T, float>) return std::strtof(text, nullptr);
  else return std::strtod(text, nullptr);
}

// The shortest "d.ddde±XX" that reads back as `value` (finite).
template <class T>
std::string ShortestScientific(T value) {
  constexpr int kMaxDigits = std::is_same_v<T, float> ? 9 : 17;
  char text[64];
  for (int precision = 0; precision < kMaxDigits; ++precision) {
    std::snprintf(text, sizeof text, "%.*e", precision, double(value));
    if (ReadBack<T>(text) == value) break;
  }
  return text;
}

// The same digits written out without an exponent; a whole number is written exactly, which is
// as short and nearer (1.5e10f is 15000000512).
inline std::string FixedFrom(const std::string& scientific, double value) {
  const size_t e = scientific.find('e');
  const std::string sign = scientific[0] == '-' ? "-" : "";
  std::string digits;
  for (size_t i = sign.size(); i < e; ++i)
    if (scientific[i] != '.') digits += scientific[i];
  const int exponent = std::atoi(scientific.c_str() + e + 1);
  if (exponent < 0) return sign + "0." + std::string(size_t(-exponent - 1), '0') + digits;
  const size_t whole = size_t(exponent) + 1;
  if (digits.size() > whole) return sign + digits.substr(0, whole) + "." + digits.substr(whole);
  char exact[400];
  std::snprintf(exact, sizeof exact, "%.0f", value);
  return exact;
}

template <class T>
std::string Text(T value, std::chars_format format) {
  if (std::isnan(value)) return std::signbit(value) ? "-nan" : "nan";
  if (std::isinf(value)) return value < 0 ? "-inf" : "inf";
  const std::string scientific = ShortestScientific(value);
  if (format == std::chars_format::scientific) return scientific;
  const std::string fixed = FixedFrom(scientific, double(value));
  if (format == std::chars_format::fixed) return fixed;
  return fixed.size() <= scientific.size() ? fixed : scientific;
}

inline std::to_chars_result Write(char* first, char* last, const std::string& text) {
  if (last - first < static_cast<std::ptrdiff_t>(text.size())) return {last, std::errc::value_too_large};
  std::memcpy(first, text.data(), text.size());
  return {first + text.size(), std::errc()};
}

template <class T>
std::from_chars_result Read(const char* first, const char* last, T& value) {
  if (first == last || *first == '+' || std::isspace(static_cast<unsigned char>(*first)))
    return {first, std::errc::invalid_argument};
  std::string text(first, last);
  const size_t sign = text[0] == '-' ? 1 : 0;
  if (text.size() > sign + 1 && text[sign] == '0' && (text[sign + 1] == 'x' || text[sign + 1] == 'X'))
    text.resize(sign + 1);
  char* end = nullptr;
  errno = 0;
  const T read = std::is_same_v<T, float> ? std::strtof(text.c_str(), &end) : std::strtod(text.c_str(), &end);
  if (end == text.c_str()) return {first, std::errc::invalid_argument};
  const char* stop = first + (end - text.c_str());
  if (errno == ERANGE) return {stop, std::errc::result_out_of_range};
  value = read;
  return {stop, std::errc()};
}

}  // namespace vindra::charconv

namespace std {

inline to_chars_result to_chars(char* first, char* last, float value, chars_format format = chars_format::general) {
  return vindra::charconv::Write(first, last, vindra::charconv::Text(value, format));
}
inline to_chars_result to_chars(char* first, char* last, double value, chars_format format = chars_format::general) {
  return vindra::charconv::Write(first, last, vindra::charconv::Text(value, format));
}
inline from_chars_result from_chars(const char* first, const char* last, float& value, chars_format = chars_format::general) {
  return vindra::charconv::Read(first, last, value);
}
inline from_chars_result from_chars(const char* first, const char* last, double& value, chars_format = chars_format::general) {
  return vindra::charconv::Read(first, last, value);
}

}  // namespace std
