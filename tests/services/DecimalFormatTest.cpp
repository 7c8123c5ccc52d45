// One-decimal texts of minutes, rounded as they read.
#include <gtest/gtest.h>

#include "services/DecimalFormat.h"

namespace vindra {
namespace {

// Checks the text of a number with one decimal against a table of values, including halves,
// carries and negatives.
struct FormatCase {
  float value;
  const char* text;
};
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.value; }

class DecimalFormatTest : public ::testing::TestWithParam<FormatCase> {};

TEST_P(DecimalFormatTest, RoundsHalvesAwayFromZero) { EXPECT_EQ(FormatOneDecimal(GetParam().value), GetParam().text); }

// 0.35f is stored slightly below 0.35, yet must read 0.4, so rounding the exact binary value would
// fail. 9.96 carries into a new digit, and -0.04 rounds to zero and loses its minus sign.
INSTANTIATE_TEST_SUITE_P(Cases, DecimalFormatTest,
                         ::testing::Values(FormatCase{1.5f, "1.5"}, FormatCase{95.0f / 60.0f, "1.6"}, FormatCase{0.0f, "0.0"},
                                           FormatCase{0.25f, "0.3"}, FormatCase{0.35f, "0.4"}, FormatCase{0.04f, "0.0"},
                                           FormatCase{0.05f, "0.1"}, FormatCase{9.96f, "10.0"}, FormatCase{12.0f, "12.0"},
                                           FormatCase{99.95f, "100.0"}, FormatCase{-0.25f, "-0.3"},
                                           FormatCase{-0.04f, "0.0"}, FormatCase{123456.7f, "123456.7"}));

}  // namespace
}  // namespace vindra
