/*
 * Checks how status texts are reshaped for display and how a field name is matched to a tilt
 * angle. Each case gives a keyword, the sensor's raw text and the exact text the panel should
 * show. StatusText::Reshape and TiltAxisOf are called directly, with no panel or connection
 * involved.
 */
#include <gtest/gtest.h>

#include <QString>

#include "display/panels/statusText.h"
#include "display/panels/tiltAxis.h"

namespace {

// One reshaping case: the keyword picks the rule, and the raw text should come out exactly as the
// shown text.
struct Reshaping {
    const char* keyword;
    const char* text;
    const char* shown;
};

// Quoted, so that blanks and empty texts show.
void PrintTo(const Reshaping& c, std::ostream* os) { *os << c.keyword << " \"" << c.text << '"'; }

class StatusTextReshape : public ::testing::TestWithParam<Reshaping> {};

// Reshape takes the keyword as Latin-1 and the texts as UTF-8, so the degree signs in the expected
// GPSLOCATION output compare correctly.
TEST_P(StatusTextReshape, ShowsTheSensorTextAsItsKeywordReadsIt) {
    const Reshaping& c = GetParam();
    EXPECT_EQ(StatusText::Reshape(QString::fromLatin1(c.keyword), QString::fromUtf8(c.text)),
              QString::fromUtf8(c.shown));
}

// Accepted words are one to four hex digits in either case, with surrounding blanks ignored.
// "FFFF" in upper or lower case shows as "Powercycling". Five digits, a 0x prefix, a sign or a
// non-hex letter leave the text unchanged.
INSTANTIATE_TEST_SUITE_P(
    GpsStatus, StatusTextReshape,
    ::testing::Values(Reshaping{"GPSSTATUS", "0305", "Sats:5\nFix:Yes"},
                      Reshaping{"GPSSTATUS", "0009", "Sats:9\nFix:No"},
                      Reshaping{"GPSSTATUS", "00E5", "Sats:5\nFix:No"},
                      Reshaping{"GPSSTATUS", "FFFF", "Powercycling"},
                      Reshaping{"GPSSTATUS", "ffff", "Powercycling"},
                      Reshaping{"GPSSTATUS", "041F", "Sats:31\nFix:Yes"},
                      Reshaping{"GPSSTATUS", "F8E0", "Sats:0\nFix:No"},
                      Reshaping{"GPSSTATUS", "7", "Sats:7\nFix:No"},
                      Reshaping{"GPSSTATUS", " 0305 ", "Sats:5\nFix:Yes"},
                      // Not a status word: shown as it came, never as made-up numbers.
                      Reshaping{"GPSSTATUS", "10305", "10305"},
                      Reshaping{"GPSSTATUS", "0x0305", "0x0305"},
                      Reshaping{"GPSSTATUS", "03G5", "03G5"},
                      Reshaping{"GPSSTATUS", "-305", "-305"},
                      Reshaping{"GPSSTATUS", "NOFIX", "NOFIX"}));

// Three numbers give latitude and longitude with six decimals and the height with one. "-4.35"
// shows as "-4.3m", so the rounding is not half away from zero. Text with no colon at all shows as
// empty. A nan or a decimal comma also leaves the text as it came.
INSTANTIATE_TEST_SUITE_P(
    GpsLocation, StatusTextReshape,
    ::testing::Values(Reshaping{"GPSLOCATION", "51.5:-0.25:120",
                                "51.500000°lat\n-0.250000°lon\n120.0m"},
                      Reshaping{"GPSLOCATION", "-33.8688:151.2093:-4.35",
                                "-33.868800°lat\n151.209300°lon\n-4.3m"},
                      Reshaping{"GPSLOCATION", "0:0:0", "0.000000°lat\n0.000000°lon\n0.0m"},
                      Reshaping{"GPSLOCATION", "51.5 -0.25 120", ""},
                      // A colon but not exactly three numbers: shown as it came.
                      Reshaping{"GPSLOCATION", "51.5:-0.25", "51.5:-0.25"},
                      Reshaping{"GPSLOCATION", "51.5:-0.25:120:7", "51.5:-0.25:120:7"},
                      Reshaping{"GPSLOCATION", "51.5:abc:120", "51.5:abc:120"},
                      Reshaping{"GPSLOCATION", "51.5::120", "51.5::120"},
                      Reshaping{"GPSLOCATION", "51.5:-0.25:120m", "51.5:-0.25:120m"},
                      Reshaping{"GPSLOCATION", "nan:0:0", "nan:0:0"},
                      Reshaping{"GPSLOCATION", "51,5:0:0", "51,5:0:0"}));

// TIME is split only at its first upper-case T, so a trailing T stays on the time line. A
// lower-case t, or no date part at all, leaves the text whole. Markup in STATUS comes back
// unchanged.
INSTANTIATE_TEST_SUITE_P(
    TimeAndOthers, StatusTextReshape,
    ::testing::Values(Reshaping{"TIME", "2025-03-03T14:05:09", "2025-03-03\n14:05:09"},
                      Reshaping{"TIME", "2024-05-01T12:00:00T", "2024-05-01\n12:00:00T"},
                      Reshaping{"TIME", "14:05:09", "14:05:09"},
                      Reshaping{"TIME", "2025-03-03t14:05:09", "2025-03-03t14:05:09"},
                      // Only TIME is split; other keywords keep their text whole.
                      Reshaping{"SUNR", "2025-03-03T06:41", "2025-03-03T06:41"},
                      Reshaping{"STATUS", "0000", "0000"}, Reshaping{"USERINF", "", ""},
                      Reshaping{"STATUS", "<b>x</b>", "<b>x</b>"}));

// One containment case: the field name and the needle expected from TiltAxisOf.
struct TiltCase {
    const char* field;
    const char* needle;  // null: none
};

// Prints only the field so that a failing case can be identified.
void PrintTo(const TiltCase& c, std::ostream* os) { *os << c.field; }

class TiltAxisOfField : public ::testing::TestWithParam<TiltCase> {};

// A null needle in the case means no axis is expected.
TEST_P(TiltAxisOfField, TakesTheFirstKeywordTheFieldContains) {
    const TiltCase& c = GetParam();
    const std::optional<TiltAxis> axis = TiltAxisOf(QString::fromLatin1(c.field));
    if (!c.needle) {
        EXPECT_FALSE(axis.has_value());
        return;
    }
    ASSERT_TRUE(axis.has_value());
    EXPECT_STREQ(axis->needle, c.needle);
}

// The keywords are matched case-sensitively and in a fixed order, not by their position in the
// field. "YTILT_XTILT" yields XTILT and "ROLLPITCH" yields PITCH, so XTILT is tried before YTILT
// and PITCH before ROLL. A bare "TILT" matches nothing.
INSTANTIATE_TEST_SUITE_P(Containment, TiltAxisOfField,
                         ::testing::Values(TiltCase{"XTILT", "XTILT"}, TiltCase{"YTILT", "YTILT"},
                                           TiltCase{"PITCH", "PITCH"}, TiltCase{"ROLL", "ROLL"},
                                           TiltCase{"YTILT_XTILT", "XTILT"},
                                           TiltCase{"ROLLPITCH", "PITCH"},
                                           TiltCase{"AVGROLL", "ROLL"}, TiltCase{"xtilt", nullptr},
                                           TiltCase{"TILT", nullptr}));

// The X and Y angles append a suffix to a shared title, while pitch and roll each carry their own
// title key.
TEST(TiltAxisOfField, NamesTheSlotAndTheTitleOfEachAngle) {
    EXPECT_EQ(TiltAxisOf(QStringLiteral("XTILT"))->field, ReportField::XTilt);
    EXPECT_STREQ(TiltAxisOf(QStringLiteral("XTILT"))->titleSuffix, " (X)");
    EXPECT_EQ(TiltAxisOf(QStringLiteral("YTILT"))->field, ReportField::YTilt);
    EXPECT_STREQ(TiltAxisOf(QStringLiteral("YTILT"))->titleSuffix, " (Y)");
    EXPECT_EQ(TiltAxisOf(QStringLiteral("PITCH"))->field, ReportField::Pitch);
    EXPECT_STREQ(TiltAxisOf(QStringLiteral("PITCH"))->titleKey, "PITCH");
    EXPECT_EQ(TiltAxisOf(QStringLiteral("ROLL"))->field, ReportField::Roll);
    EXPECT_STREQ(TiltAxisOf(QStringLiteral("ROLL"))->titleKey, "ROLL");
}

}  // namespace
