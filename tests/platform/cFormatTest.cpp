/*
 * Checks that CFormat turns a printf-style format and its arguments into a QString with exactly
 * the text printf would produce. A parameterised suite runs one case per row of format, value and
 * expected text. A plain test covers UTF-8 string arguments and long output.
 */
#include <gtest/gtest.h>

#include <string>

#include "platform/cFormat.h"

namespace {

struct FormatCase {
    const char* format;
    double value;
    const char* expected;
};

// Names each generated case in failure output by its format and value, e.g. "%.0f of 2.5".
void PrintTo(const FormatCase& c, std::ostream* os) { *os << c.format << " of " << c.value; }

class CFormatTies : public ::testing::TestWithParam<FormatCase> {};

// Ties and signed zero are where Qt's formatter and printf part ways.
TEST_P(CFormatTies, GivesWhatPrintfGives) {
    const FormatCase c = GetParam();
    EXPECT_EQ(CFormat(c.format, c.value).toStdString(), c.expected);
}

// 0.125, 2.5, 0.5 and 1013.25 are exact binary halves, so printf rounds each to the even digit.
// 0.0984252 is no tie and simply rounds down to four places.
INSTANTIATE_TEST_SUITE_P(Cases, CFormatTies,
                         ::testing::Values(FormatCase{"%.2fHz", 0.125, "0.12Hz"},
                                           FormatCase{"%.0f", 2.5, "2"},
                                           FormatCase{"%03.0f", 0.5, "000"},
                                           FormatCase{"%.1f", 1013.25, "1013.2"},
                                           FormatCase{"%.1f", -0.0, "-0.0"},
                                           FormatCase{"%.4f", 0.0984252, "0.0984"}));

TEST(CFormat, TextArgumentsAreUtf8AndLongResultsAreWhole) {
    // The %s bytes are decoded as UTF-8, so the result must equal QString::fromUtf8 of the same
    // bytes.
    EXPECT_EQ(CFormat(" %.1f%s", 21.04, "\xC2\xB0" "C"), QString::fromUtf8(" 21.0\xC2\xB0" "C"));
    const std::string longText(500, 'x');
    // 500 characters plus "!" must give all 501 characters, uncut.
    EXPECT_EQ(CFormat("%s!", longText.c_str()).size(), 501);
}

}  // namespace
