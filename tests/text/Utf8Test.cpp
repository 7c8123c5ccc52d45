// UTF-8 decoding: valid sequences, the malformed kinds, and reads that stay inside the text.
#include <gtest/gtest.h>

#include <memory>
#include <random>

#include "engine/text/Utf8.h"

namespace vindra {
namespace {

// Checks both forms of DecodeUtf8: the one that turns a whole string into code points, and the one
// that decodes a single character at a position and moves that position on. Malformed bytes are
// expected to come out as this replacement character, and the table pins how many of them each
// kind of damage gives. The byte-string test then looks only at the stepping rules, over far more
// inputs than a table could list.
constexpr char32_t R = kReplacementCharacter;

// The name becomes part of the test's name, so it must be unique and made of letters and digits.
struct DecodeCase {
  const char* name;
  std::string bytes;
  std::u32string expected;
};

class Utf8DecodeTest : public testing::TestWithParam<DecodeCase> {};

TEST_P(Utf8DecodeTest, DecodesToTheExpectedCodePoints) {
  EXPECT_EQ(DecodeUtf8(GetParam().bytes), GetParam().expected);
}

// A tail byte that cannot follow its lead ends the sequence at once: E0 80 AF gives three
// replacements, one per byte. A valid but unfinished start such as E2 80 gives a single one. The
// split literals stop a hex escape from swallowing the 'A' or 'B' after it.
INSTANTIATE_TEST_SUITE_P(
    Table, Utf8DecodeTest,
    testing::Values(DecodeCase{"Ascii", "Hi!", U"Hi!"},
                    DecodeCase{"EmbeddedNul", std::string("a\0b", 3), std::u32string(U"a\0b", 3)},
                    DecodeCase{"TwoBytes", "\xC3\xA9", U"\u00E9"},
                    DecodeCase{"ThreeBytes", "\xE2\x80\x94", U"\u2014"},
                    DecodeCase{"FourBytes", "\xF0\x9F\x98\x80", U"\U0001F600"},
                    DecodeCase{"LargestCodePoint", "\xF4\x8F\xBF\xBF", U"\U0010FFFF"},
                    DecodeCase{"OverlongTwoBytes", "\xC0\xAF", {R, R}},
                    DecodeCase{"OverlongThreeBytes", "\xE0\x80\xAF", {R, R, R}},
                    DecodeCase{"OverlongFourBytes", "\xF0\x80\x80\xAF", {R, R, R, R}},
                    DecodeCase{"Surrogate", "\xED\xA0\x80", {R, R, R}},
                    DecodeCase{"PastLargest", "\xF4\x90\x80\x80", {R, R, R, R}},
                    DecodeCase{"NeverALead", "\xF5\xFF", {R, R}},
                    DecodeCase{"StrayContinuation", "a\x80z", {U'a', R, U'z'}},
                    DecodeCase{"TruncatedAtEnd", "ok\xE2\x80", {U'o', U'k', R}},
                    DecodeCase{"TruncatedFourAtEnd", "\xF0\x9F\x98", {R}},
                    DecodeCase{"CutShortKeepsNextCharacter", "\xE2\x80" "A\xC3" "B", {R, U'A', R, U'B'}}),
    [](const testing::TestParamInfo<DecodeCase>& info) { return info.param.name; });

// Decodes a buffer allocated to exactly its length, so a sanitizer build catches any overread.
void DecodeExact(const std::vector<unsigned char>& bytes) {
  const size_t n = bytes.size();
  std::unique_ptr<char[]> buffer(new char[n]);
  std::copy(bytes.begin(), bytes.end(), buffer.get());
  const std::string_view text(buffer.get(), n);
  // The loop has no step of its own; DecodeUtf8 moves pos.
  for (size_t pos = 0; pos < n;) {
    const size_t before = pos;
    const char32_t c = DecodeUtf8(text, pos);
    // Leaves the function when nothing was consumed, so a decoder that stalls fails the test
    // instead of hanging it.
    ASSERT_GT(pos, before);
    ASSERT_LE(pos, n);
    // Surrogates and values past the last code point must not come out, whatever went in.
    ASSERT_TRUE(c <= 0x10FFFF && !(c >= 0xD800 && c <= 0xDFFF));
  }
}

TEST(Utf8Test, EveryShortByteStringAdvancesAndStaysInside) {
  for (int a = 0; a < 256; ++a) {
    DecodeExact({static_cast<unsigned char>(a)});
    for (int b = 0; b < 256; ++b) DecodeExact({static_cast<unsigned char>(a), static_cast<unsigned char>(b)});
  }
  // The fixed seed makes each run try the same strings.
  std::mt19937 random(7);
  for (int i = 0; i < 20000; ++i) {
    // Between 1 and 6 bytes; at least one, because bytes[0] is overwritten below.
    std::vector<unsigned char> bytes(1 + random() % 6);
    for (unsigned char& b : bytes) b = static_cast<unsigned char>(0x80 + random() % 0x80);  // mostly leads and tails
    // Starts in the range C0 to FF, so the first byte is not a stray tail and the decoder has to
    // judge what follows it.
    bytes[0] = static_cast<unsigned char>(0xC0 + random() % 0x40);
    DecodeExact(bytes);
  }
}

}  // namespace
}  // namespace vindra
