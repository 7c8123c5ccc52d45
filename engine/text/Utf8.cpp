// Table-free UTF-8 decoding following the well-formed byte ranges of the Unicode standard.
#include "engine/text/Utf8.h"

#include <cassert>

namespace vindra {

namespace {

// Length of the sequence a lead byte starts and the allowed range of the second byte (the
// first-byte-dependent range is what rules out overlong forms, surrogates and > U+10FFFF).
struct Lead {
  int length;  // 0: not a lead byte
  unsigned char secondMin = 0x80, secondMax = 0xBF;
};

Lead ClassifyLead(unsigned char b) {
  if (b < 0x80) return {1};
  if (b < 0xC2) return {0};
  if (b < 0xE0) return {2};
  if (b == 0xE0) return {3, 0xA0, 0xBF};
  if (b == 0xED) return {3, 0x80, 0x9F};
  if (b < 0xF0) return {3};
  if (b == 0xF0) return {4, 0x90, 0xBF};
  if (b < 0xF4) return {4};
  if (b == 0xF4) return {4, 0x80, 0x8F};
  return {0};
}

}  // namespace

char32_t DecodeUtf8(std::string_view text, size_t& pos) {
  assert(pos < text.size() && "DecodeUtf8 needs a position inside the text");
  const auto byte = [&](size_t i) { return static_cast<unsigned char>(text[i]); };
  const unsigned char first = byte(pos++);
  const Lead lead = ClassifyLead(first);
  if (lead.length == 1) return first;
  if (lead.length == 0) return kReplacementCharacter;
  char32_t cp = first & (0xFF >> (lead.length + 1));
  for (int k = 1; k < lead.length; ++k) {
    const unsigned char lo = k == 1 ? lead.secondMin : 0x80, hi = k == 1 ? lead.secondMax : 0xBF;
    if (pos >= text.size() || byte(pos) < lo || byte(pos) > hi) return kReplacementCharacter;
    cp = (cp << 6) | (byte(pos++) & 0x3F);
  }
  return cp;
}

std::u32string DecodeUtf8(std::string_view text) {
  std::u32string out;
  out.reserve(text.size());
  for (size_t pos = 0; pos < text.size();) out.push_back(DecodeUtf8(text, pos));
  return out;
}

}  // namespace vindra
