/*
 * Tests the pure motion and geometry helpers in corvel. DialStep is driven by a table of cases:
 * each case starts from its own state and feeds every step's result into the next. The other tests
 * check FoldAngleError, GaugeStep and TruncCoord, then the point math for dial centres, needles,
 * markers and bars, against hand-traced numbers.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <limits>
#include <vector>

#include "widgets/corvelMotion.h"

using namespace corvel;

namespace {

// `steps` holds the expected state after the first, second and later steps. Its length sets how
// many steps the test runs.
struct DialCase {
    const char* name;
    DialMotion start;
    double target;
    double mass;
    double damping;
    bool wrap;
    std::vector<DialMotion> steps;  // expected after each step
};

// Lets gtest print a failing case by its name instead of its raw bytes.
void PrintTo(const DialCase& c, std::ostream* os) { *os << c.name; }

class DialStepTable : public ::testing::TestWithParam<DialCase> {};

// Each step starts from the previous result, so an early mismatch also shifts every later
// expectation.
TEST_P(DialStepTable, FollowsTheDampedStep) {
    const DialCase& c = GetParam();
    DialMotion m = c.start;
    for (size_t i = 0; i < c.steps.size(); ++i) {
        m = DialStep(m, c.target, c.mass, c.damping, c.wrap);
        EXPECT_NEAR(m.position, c.steps[i].position, 1e-12) << "step " << i + 1;
        EXPECT_NEAR(m.velocity, c.steps[i].velocity, 1e-12) << "step " << i + 1;
    }
}

const double fold = 0.1 - 6.2 + TwoPi;  // about +0.18

// The cases follow one rule: the new position is the old position plus the old velocity. The new
// velocity adds (error − damping × old velocity) / mass, where the error is taken from the old
// position. In AccelerationUsesOldVelocity, step two gives 1.1 + 0.1 = 1.2 and 0.1 + (0.9 − 1.0) /
// 20. Without wrap, positions of −0.05, 5.6 and 6.0 each restart at 0 with zero velocity before
// the acceleration is added.
INSTANTIATE_TEST_SUITE_P(
    Cases, DialStepTable,
    ::testing::Values(
        // Wrapping from 6.2 to 0.1 goes forward through 12 o'clock, not back round.
        DialCase{"WrapShortWayForward",
                 {6.2, 0.0},
                 0.1,
                 1.0,
                 0.5,
                 true,
                 {{6.2, fold}, {0.1, fold + 0.5 * fold}}},
        DialCase{"WrapShortWayBackward",
                 {0.1, 0.0},
                 6.2,
                 1.0,
                 0.5,
                 true,
                 {{0.1, -fold}, {6.2, -fold - 0.5 * fold}}},
        // Without wrap a needle run below zero restarts at rest at zero, then
        // takes the step's acceleration.
        DialCase{
            "NoWrapBelowZeroRestarts", {0.05, -0.1}, 0.2, 1.0, 0.5, false, {{0.0, 0.15 + 0.05}}},
        DialCase{"WrapBelowZeroLandsNearTwoPi",
                 {0.05, -0.1},
                 0.2,
                 1.0,
                 0.5,
                 true,
                 {{0.05 - 0.1 + TwoPi, -0.1 + 0.2}}},
        DialCase{"NoWrapBeyondLimitRestarts", {5.4, 0.2}, 5.6, 1.0, 0.5, false, {{0.0, 0.1}}},
        DialCase{
            "NoWrapDoesNotFold", {6.0, 0.0}, 0.1, 20.0, 10.0, false, {{0.0, (0.1 - 6.0) / 20.0}}},
        DialCase{"AccelerationUsesOldVelocity",
                 {1.0, 0.1},
                 2.0,
                 20.0,
                 10.0,
                 false,
                 {{1.1, 0.1}, {1.2, 0.1 + (0.9 - 1.0) / 20.0}}}),
    [](const ::testing::TestParamInfo<DialCase>& info) { return std::string(info.param.name); });

TEST(FoldAngleError, FoldsOnceIntoTheShorterWay) {
    EXPECT_DOUBLE_EQ(FoldAngleError(0.18), 0.18);
    EXPECT_DOUBLE_EQ(FoldAngleError(Pi), Pi);
    EXPECT_DOUBLE_EQ(FoldAngleError(3.2), 3.2 - TwoPi);
    EXPECT_DOUBLE_EQ(FoldAngleError(-3.2), -3.2 + TwoPi);
    EXPECT_DOUBLE_EQ(FoldAngleError(7.0), 7.0 - TwoPi);  // once only
}

TEST(GaugeStep, NewGaugeGlidesFromHalfHeight) {
    GaugeMotion m;
    EXPECT_EQ(m.level, 0.5);
    const double expected[] = {0.5, 0.53, 0.584, 0.6542};
    for (double level : expected) {
        m = GaugeStep(m, 0.8, 10.0, 2.0);
        EXPECT_NEAR(m.level, level, 1e-12);
    }
}

// 0.95 + 0.1 = 1.05 goes past full scale and stays there.
TEST(GaugeStep, OvershootIsNotClamped) {
    const GaugeMotion m = GaugeStep({0.95, 0.1}, 1.0, 25.0, 25.0);
    EXPECT_NEAR(m.level, 1.05, 1e-12);
    EXPECT_NEAR(m.velocity, 0.1 + (0.05 - 2.5) / 25.0, 1e-12);
}

// −0.9 truncates to 0, and NaN and −∞ also give 0. 1e300 is capped at 1000000.
TEST(TruncCoord, TruncatesTowardZeroAndStaysDrawable) {
    EXPECT_EQ(TruncCoord(133.97), 133);
    EXPECT_EQ(TruncCoord(-27.2), -27);
    EXPECT_EQ(TruncCoord(-0.9), 0);
    EXPECT_EQ(TruncCoord(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(TruncCoord(1e300), 1000000);
    EXPECT_EQ(TruncCoord(-std::numeric_limits<double>::infinity()), 0);
}

// 209 / 2 = 104.5 and 101 / 2 = 50.5, both truncated.
TEST(DialGeometry, CentreIsHalfTheSizeTruncated) {
    EXPECT_EQ(DialCentre(208, 208), QPoint(104, 104));
    EXPECT_EQ(DialCentre(209, 101), QPoint(104, 50));
}

// Tail points sit 30 from the centre at the angle opposite the needle, ±0.04. For angle 0 that
// gives y = 104 + 30 cos 0.04 ≈ 133.98 → 133 and x = 104 ∓ 1.2 → 102 and 105. For π/2 it gives x ≈
// 74.02 → 74.
TEST(DialGeometry, NeedlePointsAlongItsAngleWithTheTailOpposite) {
    const Triangle up = NeedleTriangle({104, 104}, 0.0, 85, 30, 0.04);
    EXPECT_EQ(up[0], QPoint(104, 19));
    EXPECT_EQ(up[1], QPoint(102, 133));
    EXPECT_EQ(up[2], QPoint(105, 133));

    const Triangle right = NeedleTriangle({104, 104}, Pi / 2, 85, 30, 0.04);
    EXPECT_EQ(right[0], QPoint(189, 104));
    EXPECT_EQ(right[1].x(), 74);
    EXPECT_EQ(right[2].x(), 74);
}

// The base points sit at radius 85 + 7 = 92 at ±0.06 around the angle. For π/2 that gives x ≈
// 195.8 → 195 and y = 104 ± 5.52 → 109 and 98.
TEST(DialGeometry, MarkerTipsAtRadiusAndPointsInward) {
    const Triangle right = DialMarkerTriangle({104, 104}, Pi / 2, 85, 7, 0.06);
    EXPECT_EQ(right[0], QPoint(189, 104));
    EXPECT_EQ(right[1], QPoint(195, 109));
    EXPECT_EQ(right[2], QPoint(195, 98));

    const Triangle down = DialMarkerTriangle({104, 104}, Pi, 85, 7, 0.06);
    EXPECT_EQ(down[0], QPoint(104, 189));
    EXPECT_EQ(down[1], QPoint(98, 195));
    EXPECT_EQ(down[2], QPoint(109, 195));
}

// −0.1 puts the top at 196 + 18.6 = 214.6 → 214, below the bar's bottom row.
TEST(GaugeGeometry, BarRisesFromTheBottomToItsLevel) {
    const QPoint bl(13, 196);
    const QPoint tr(16, 10);
    EXPECT_EQ(BarPolygon(bl, tr, 0.5),
              (Quad{QPoint(13, 196), QPoint(16, 196), QPoint(16, 103), QPoint(13, 103)}));
    EXPECT_EQ(BarPolygon(bl, tr, 1.0)[2], QPoint(16, 10));
    EXPECT_EQ(BarPolygon(bl, tr, 1.2)[2], QPoint(16, -27));   // above full scale
    EXPECT_EQ(BarPolygon(bl, tr, -0.1)[3], QPoint(13, 214));  // below the bottom
}

// The level 0.25 gives y 149.5, so the base corners at ±7 are 142.5 → 142 and 156.5 → 156.
TEST(GaugeGeometry, MarkerSitsRightOfTheBarPointingLeft) {
    const Triangle m = GaugeMarkerTriangle({13, 196}, {16, 10}, 0.25, 5.0, 7.0, 7.0);
    EXPECT_EQ(m[0], QPoint(21, 149));
    EXPECT_EQ(m[1], QPoint(28, 142));
    EXPECT_EQ(m[2], QPoint(28, 156));
}

}  // namespace
