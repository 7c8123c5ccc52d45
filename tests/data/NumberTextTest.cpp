// Numbers and switches in text: the whole trimmed text or nothing.
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>

#include "data/NumberText.h"

namespace vindra {
namespace {

// A text as a test name shows it: escaped, and "(empty)" for nothing.
std::string Shown(const char* text) {
  // Dumping as JSON turns tabs and line breaks into visible escapes, so the case "\t-7\n" can be
  // read in the test output.
  std::string escaped = nlohmann::json(text).dump();
  // An empty text dumps as two quotes, hence the comparison with 2. For "2" the dump has 3
  // characters and the middle one is kept.
  return escaped.size() > 2 ? escaped.substr(1, escaped.size() - 2) : "(empty)";
}

// An empty optional means that the text must be refused, which keeps it apart from a parsed zero.
struct IntCase {
  const char* text;
  std::optional<int32_t> value;
};
void PrintTo(const IntCase& c, std::ostream* os) { *os << Shown(c.text); }

class Int32TextTest : public ::testing::TestWithParam<IntCase> {};

TEST_P(Int32TextTest, ParsesTheWholeTrimmedText) { EXPECT_EQ(ParseWholeInt32(GetParam().text), GetParam().value); }

// 2147483647 is the largest int32, and one more must give nothing instead of wrapping round.
// Blanks are allowed at the ends but not inside, and one sign is allowed but not two. "2.0" and
// "0x10" start with a digit yet are refused, because the rest does not belong to a decimal
// integer.
INSTANTIATE_TEST_SUITE_P(Cases, Int32TextTest,
                         ::testing::Values(IntCase{"2", 2}, IntCase{" 2 ", 2}, IntCase{"\t-7\n", -7}, IntCase{"+3", 3},
                                           IntCase{"2147483647", 2147483647}, IntCase{"2147483648", std::nullopt},
                                           IntCase{"2abc", std::nullopt}, IntCase{"abc", std::nullopt},
                                           IntCase{"2.0", std::nullopt}, IntCase{"", std::nullopt},
                                           IntCase{"  ", std::nullopt}, IntCase{"1 2", std::nullopt},
                                           IntCase{"+-1", std::nullopt}, IntCase{"0x10", std::nullopt}));

struct DecimalCase {
  const char* text;
  std::optional<double> value;
};
void PrintTo(const DecimalCase& c, std::ostream* os) { *os << Shown(c.text); }

class DecimalTextTest : public ::testing::TestWithParam<DecimalCase> {};

TEST_P(DecimalTextTest, ParsesAFiniteDecimalInTheCLocale) {
  // Exact comparison works here because 30, 12.5, 100 and -1 have exact binary forms.
  EXPECT_EQ(ParseWholeDecimal(GetParam().text), GetParam().value);
}

// A comma is no decimal sign whatever the user's locale. "inf" and "nan" are refused although
// common parsers take them, and 1e999 is refused because it lies beyond the range of a double,
// about 1.8e308.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalTextTest,
                         ::testing::Values(DecimalCase{"30", 30.0}, DecimalCase{" 12.5 ", 12.5}, DecimalCase{"1e2", 100.0},
                                           DecimalCase{"-1", -1.0}, DecimalCase{"12,5", std::nullopt},
                                           DecimalCase{"abc", std::nullopt}, DecimalCase{"30s", std::nullopt},
                                           DecimalCase{"inf", std::nullopt}, DecimalCase{"nan", std::nullopt},
                                           DecimalCase{"1e999", std::nullopt}, DecimalCase{"", std::nullopt}));

TEST(SwitchTextTest, OnlyTheTrimmedExpectedTextCounts) {
  EXPECT_TRUE(TrimmedEquals(" 1 ", "1"));
  EXPECT_TRUE(TrimmedEquals("1", "1"));
  // "11" would pass a prefix match and "1.0" a numeric comparison; both must count as off.
  for (const char* off : {"0", "", "yes", "11", "1.0"}) EXPECT_FALSE(TrimmedEquals(off, "1")) << off;
}

}  // namespace
}  // namespace vindra
