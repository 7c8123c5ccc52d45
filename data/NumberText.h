// Numbers and switches written as text in the application information.
#pragma once

#include <cstdint>
#include <optional>
#include <string_view>

namespace vindra {

// Without surrounding blanks (spaces, tabs, line breaks).
std::string_view TrimBlanks(std::string_view text);
// The whole trimmed text as a 32-bit signed integer, with an optional sign: " 2 " is 2; "2abc",
// "2.0", "" and "2147483648" are not integers.
std::optional<int32_t> ParseWholeInt32(std::string_view text);
// The whole trimmed text as a finite decimal number in the C locale ("30", "12.5", "1e2").
std::optional<double> ParseWholeDecimal(std::string_view text);
// The trimmed text equals `expected` ("1" for a switch that is on).
bool TrimmedEquals(std::string_view text, std::string_view expected);

}  // namespace vindra
