/*
 * Checks the wind-direction helpers: a mean direction taken from averaged unit vectors, a covered
 * arc that grows at whichever end a new value is nearer, the signed maritime form of a bearing,
 * and the text a bearing is shown as. Every mean must land in [0, 360), with north as 0.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "display/panels/windDirection.h"

namespace {

// Turns each bearing into a unit vector and passes the averaged cosine and sine to MeanDirection.
// For example, 350 and 10 have sines that cancel and cosines that add, so the mean points north.
double MeanOf(std::initializer_list<double> degrees) {
    double c = 0.0;
    double s = 0.0;
    for (const double d : degrees) {
        c += std::cos(d * M_PI / 180.0);
        s += std::sin(d * M_PI / 180.0);
    }
    return winddir::MeanDirection(c / degrees.size(), s / degrees.size());
}

TEST(DirectionMean, AveragesAsVectors) {
    // Exact equality, not a tolerance: the small sine left over from 350 and 10 must fold to 0
    // rather than to just under 360.
    EXPECT_EQ(MeanOf({350.0, 10.0}), 0.0);  // north, never 360
    EXPECT_NEAR(MeanOf({0.0, 90.0}), 45.0, 1e-9);
    EXPECT_NEAR(MeanOf({170.0, 190.0}), 180.0, 1e-9);
    EXPECT_NEAR(MeanOf({300.0}), 300.0, 1e-9);
    // Two bearings on the same side of north average to a value on that side, with no wrap through
    // 0.
    EXPECT_NEAR(MeanOf({340.0, 350.0}), 345.0, 1e-9);
    EXPECT_EQ(MeanOf({360.0}), 0.0);
}

// The sine steps from -1e-12 toward -1e-18 by factors of ten. Each gives a bearing a hair
// anticlockwise of north, so close that 360 minus it can round to 360 itself, yet the result must
// stay in [0, 360).
TEST(DirectionMean, StaysBelowThreeSixty) {
    for (double tiny = -1e-12; tiny > -1e-18; tiny /= 10) {
        const double a = winddir::MeanDirection(1.0, tiny);
        EXPECT_GE(a, 0.0);
        EXPECT_LT(a, 360.0);
    }
}

// min and max bound the arc running clockwise from min to max. value is fed to
// TrackCircularExtremes, and newMin and newMax are the bounds expected after it.
struct ExtremesCase {
    double min, max, value, newMin, newMax;
};

// A value outside the arc moves the end it is nearer to. For example, with 0..170 and 300, 300 is
// 60 anticlockwise of 0 but 130 clockwise of 170, so min becomes 300. 359/0 is the starting arc.
TEST(DirectionExtremes, CoveredArcGrowsAtTheNearerEnd) {
    const ExtremesCase cases[] = {
        {359, 0, 90, 359, 90},     // first value east: the maximum follows
        {359, 0, 270, 270, 0},     // first value west: the minimum follows
        {359, 0, 0, 359, 0},       // inside the start arc: nothing
        {10, 100, 350, 350, 100},  // 20 anticlockwise of the minimum
        {300, 350, 10, 300, 10},   // 20 clockwise of the maximum
        {0, 170, 300, 300, 170},   // the arc 0..170 is kept
        {0, 170, 90, 0, 170},      // inside the arc: nothing
        {0, 170, 200, 0, 200},     // nearer the maximum
        {45, 45, 45, 45, 45},      // after a reset, the same direction
        {45, 45, 40, 40, 45},     {45, 45, 50, 45, 50},
        {350, 10, 0, 350, 10},     // an arc across north holds north
        {350, 10, 180, 350, 180},  // as near to both ends: the maximum moves
    };
    // The bounds are copied because TrackCircularExtremes rewrites them through its reference
    // arguments.
    for (const ExtremesCase& c : cases) {
        double min = c.min;
        double max = c.max;
        winddir::TrackCircularExtremes(c.value, min, max);
        EXPECT_EQ(min, c.newMin) << c.min << "/" << c.max << " then " << c.value;
        EXPECT_EQ(max, c.newMax) << c.min << "/" << c.max << " then " << c.value;
    }
}

TEST(DirectionExtremes, WindVeeringRoundTheClockCoversTheCircleOnce) {
    double min = 90;
    double max = 90;
    // d runs 90, 100 … 430, and fmod turns the last one into 70. Each step lies nearer the
    // maximum, so the arc grows to 340 degrees clockwise from 90 without min ever moving.
    for (double d = 90; d < 90 + 350; d += 10)
        winddir::TrackCircularExtremes(std::fmod(d, 360), min, max);
    EXPECT_EQ(min, 90);
    EXPECT_EQ(max, 70);
}

// Bearings above 180 read as bearing minus 360, so 181 gives -179 and 359.5 gives -0.5. 180 itself
// stays positive.
TEST(DirectionMaritime, AboveOneEightyReadsNegative) {
    EXPECT_EQ(winddir::MaritimeDegrees(270), -90);
    EXPECT_EQ(winddir::MaritimeDegrees(180), 180);
    EXPECT_EQ(winddir::MaritimeDegrees(181), -179);
    EXPECT_EQ(winddir::MaritimeDegrees(0), 0);
    EXPECT_EQ(winddir::MaritimeDegrees(359.5), -0.5);
}

// The second flag adds one decimal and the third prefixes a space. A value that rounds to 360 at
// the shown precision reads 0: 359.7 whole gives 0°, but 359.7 with a decimal stays as it is.
TEST(DirectionText, DecimalsBlankAndNorth) {
    EXPECT_EQ(winddir::FormatDirection(123.46, false, false), QString::fromUtf8("123\u00B0"));
    EXPECT_EQ(winddir::FormatDirection(123.46, true, false), QString::fromUtf8("123.5\u00B0"));
    EXPECT_EQ(winddir::FormatDirection(123.46, false, true), QString::fromUtf8(" 123\u00B0"));
    EXPECT_EQ(winddir::FormatDirection(-90, true, true), QString::fromUtf8(" -90.0\u00B0"));
    EXPECT_EQ(winddir::FormatDirection(359.7, false, false), QString::fromUtf8("0\u00B0"));
    EXPECT_EQ(winddir::FormatDirection(359.7, true, false), QString::fromUtf8("359.7\u00B0"));
    EXPECT_EQ(winddir::FormatDirection(359.96, true, true), QString::fromUtf8(" 0.0\u00B0"));
    EXPECT_EQ(winddir::FormatDirection(0.5, false, false), QString::fromUtf8("0\u00B0"));
}

}  // namespace
