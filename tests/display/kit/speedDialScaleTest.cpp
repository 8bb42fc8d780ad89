/*
 * Tests the speed dial helpers: NeedleAngle maps a reading to radians in three segments, each a
 * third of full scale, TrackGust keeps the largest gust, and the unit table with its formatters
 * and saved-text lookup gives each unit's position, full scale and text.
 */
#include <gtest/gtest.h>

#include <cmath>

#include "display/kit/speedDialScale.h"

namespace {

using speeddial::NeedleAngle;

struct AngleCase {
    double value;
    double angle;
};

TEST(SpeedNeedleAngle, ThreeSegmentsAtFullScaleSixty) {
    // At full scale 60, 0..20 sweeps 0..π, 20..40 sweeps π..3π/2 and 40..60 sweeps 3π/2..7π/4, so
    // 30 lands at 5π/4 and 50 at 13π/8.
    const AngleCase cases[] = {
        {0.0, 0.0},       {10.0, M_PI / 2}, {20.0, M_PI},     {30.0, 3.926991},
        {40.0, 4.712389}, {50.0, 5.105088}, {60.0, 5.497787},
    };
    for (const AngleCase& c : cases) {
        EXPECT_NEAR(NeedleAngle(c.value, 60.0), c.angle, 1e-6) << c.value;
    }
}

TEST(SpeedNeedleAngle, HeldAtTheEndsOfTheScale) {
    const double full = NeedleAngle(60.0, 60.0);
    EXPECT_DOUBLE_EQ(NeedleAngle(90.0, 60.0), full);
    EXPECT_DOUBLE_EQ(NeedleAngle(60.1, 60.0), full);
    EXPECT_DOUBLE_EQ(NeedleAngle(1e9, 60.0), full);
    // Full scale stays short of the point where the dial restarts a needle at zero.
    EXPECT_LT(full, 5.5);
    // Negative readings and NaN both park the needle at zero.
    EXPECT_DOUBLE_EQ(NeedleAngle(-3.0, 60.0), 0.0);
    EXPECT_DOUBLE_EQ(NeedleAngle(std::nan(""), 60.0), 0.0);
}

TEST(SpeedNeedleAngle, EveryUnitPutsTheSameFractionAtTheSameAngle) {
    for (const auto& unit : speeddial::SpeedUnits) {
        // For every unit, a third of full scale sits at π and full scale at 7π/4.
        EXPECT_NEAR(NeedleAngle(unit.fullScale / 3, unit.fullScale), M_PI, 1e-12) << unit.caption;
        EXPECT_NEAR(NeedleAngle(unit.fullScale, unit.fullScale), 7 * M_PI / 4, 1e-12);
    }
}

TEST(SpeedGust, LargestMagnitudeKeepsItsSign) {
    double gust = 0.0;
    // The kept gust is the reading of largest magnitude with its sign, so after 3, -7 and 5 it is
    // -7.
    for (const double v : {3.0, -7.0, 5.0}) gust = speeddial::TrackGust(gust, v);
    EXPECT_EQ(gust, -7.0);
    EXPECT_EQ(speeddial::TrackGust(-7.0, 7.0), -7.0);  // equal magnitude keeps the first
    EXPECT_EQ(speeddial::TrackGust(-7.0, 7.5), 7.5);
}

TEST(SpeedUnitTable, PositionsFullScalesAndFormats) {
    const struct {
        const char* unitsText;
        int position;
        double fullScale;
        const char* value;
        const char* line;
    } expected[] = {
        {"m/s", 0, 60, "12.35m/s", " 12.35m/s"},       {"kts", 1, 120, "12.35kts", " 12.35kts"},
        {"mph", 2, 150, "12.35mph", " 12.35mph"},      {"kph", 3, 240, "12.35kph", " 12.35kph"},
        {"ft/min", 4, 12000, "12ft/min", " 12ft/min"},
    };
    ASSERT_EQ(std::size(expected), speeddial::SpeedUnits.size());
    for (std::size_t i = 0; i < std::size(expected); ++i) {
        // The table keeps this order, and each unit's position equals its index.
        const auto& unit = speeddial::SpeedUnits[i];
        EXPECT_STREQ(unit.unitsText, expected[i].unitsText);
        EXPECT_EQ(unit.position, expected[i].position);
        EXPECT_EQ(unit.fullScale, expected[i].fullScale);
        // Each unit prints two decimals except ft/min, which prints whole numbers, and the line
        // form adds a leading space.
        EXPECT_EQ(speeddial::FormatSpeed(unit, 12.345), expected[i].value);
        EXPECT_EQ(speeddial::FormatSpeedLine(unit, 12.345), expected[i].line);
    }
    EXPECT_EQ(speeddial::FormatSpeed(speeddial::SpeedUnits[4], 11999.7), "12000ft/min");
    // C rounding: exact binary ties go to even.
    EXPECT_EQ(speeddial::FormatSpeed(speeddial::SpeedUnits[0], 0.125), "0.12m/s");
    EXPECT_EQ(speeddial::FormatSpeed(speeddial::SpeedUnits[4], 2.5), "2ft/min");
    // A small negative value keeps its minus sign after rounding to 0.00.
    EXPECT_EQ(speeddial::FormatSpeedLine(speeddial::SpeedUnits[0], -0.004), " -0.00m/s");
}

TEST(SpeedUnitTable, SavedTextPicksItsUnitElseMetresPerSecond) {
    const struct {
        const char* saved;
        const char* unitsText;
        bool isDefault;
    } cases[] = {
        {"kph", "kph", false},       {"mph", "mph", false}, {"kts", "kts", false},
        {"ft/min", "ft/min", false}, {"m/s", "m/s", true},  {"KPH", "m/s", true},
        {"", "m/s", true},           {"fpm", "m/s", true},
    };
    for (const auto& c : cases) {
        // Starting from the opposite of the expected flag shows that SavedSpeedUnit writes it; the
        // lookup is exact and case-sensitive, and a saved m/s also reports the default.
        bool isDefault = !c.isDefault;
        EXPECT_STREQ(speeddial::SavedSpeedUnit(c.saved, isDefault).unitsText, c.unitsText)
            << c.saved;
        EXPECT_EQ(isDefault, c.isDefault) << c.saved;
    }
}

}  // namespace
