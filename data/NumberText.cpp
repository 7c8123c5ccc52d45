// Parsing numbers out of text, whole or not at all.
#include "data/NumberText.h"

#include <charconv>
#include <cmath>

namespace vindra {

namespace {

// Trims text and converts it to a number only if the whole remainder is that number. Both public
// parsers go through ParseWhole, which trims, drops a plus sign and lets std::from_chars read;
// failure comes back as none.
constexpr std::string_view kBlanks = " \t\n\r\v\f";

// from_chars takes a minus sign but no plus sign.
std::string_view WithoutPlus(std::string_view text) {
  // "+5" becomes "5", but "+-5" stays as it is and is refused; with the plus removed it would read
  // as -5.
  if (text.size() > 1 && text.front() == '+' && text[1] != '-') text.remove_prefix(1);
  return text;
}

template <class T>
std::optional<T> ParseWhole(std::string_view text) {
  text = WithoutPlus(TrimBlanks(text));
  T value{};
  auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
  if (error != std::errc() || end != text.data() + text.size() || text.empty()) return std::nullopt;
  return value;
}

}  // namespace

std::string_view TrimBlanks(std::string_view text) {
  size_t first = text.find_first_not_of(kBlanks);
  if (first == std::string_view::npos) return {};
  return text.substr(first, text.find_last_not_of(kBlanks) - first + 1);
}

std::optional<int32_t> ParseWholeInt32(std::string_view text) { return ParseWhole<int32_t>(text); }

std::optional<double> ParseWholeDecimal(std::string_view text) {
  std::optional<double> value = ParseWhole<double>(text);
  // from_chars also accepts "inf" and "nan", which are turned away here.
  if (value && !std::isfinite(*value)) return std::nullopt;
  return value;
}

bool TrimmedEquals(std::string_view text, std::string_view expected) { return TrimBlanks(text) == expected; }

}  // namespace vindra
