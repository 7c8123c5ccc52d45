// UTF-8 decoding that never reads past the text and turns every malformed sequence into U+FFFD.
#pragma once

#include <string>
#include <string_view>

namespace vindra {

inline constexpr char32_t kReplacementCharacter = 0xFFFD;

// Decodes the code point that starts at `pos` and moves `pos` past it. Overlong forms,
// surrogates, values past U+10FFFF, stray continuation bytes and sequences cut short give
// U+FFFD; a cut-short sequence is consumed only up to the byte that broke it, so the next
// character is not lost. `pos` must be below text.size().
char32_t DecodeUtf8(std::string_view text, size_t& pos);

std::u32string DecodeUtf8(std::string_view text);

}  // namespace vindra
