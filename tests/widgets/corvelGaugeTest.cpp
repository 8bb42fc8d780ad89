/*
 * Checks the picture a bar gauge draws over its face, pixel by pixel. SetUp sizes a 33×209 gauge,
 * loads a face from DrawGaugeFace, initialises the bar area and markers, and then shows and
 * enables the level. Each test draws the bar, the markers or both, then compares Picture() pixels
 * with the probe colours or with the same pixel of Face(). The motion tests call UpdateGauge
 * repeatedly and read Level() after each call.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <limits>

#include "fixtures/fakeServices.h"
#include "pixelProbe.h"
#include "widgets/corvelGauge.h"
#include "widgets/gaugeFace.h"

namespace {

// Written without alpha, because `at` masks alpha off before comparing.
constexpr QRgb Red = 0xFF0000u;

// The temperature panel's gauge: bar area (13, 196)-(16, 10), red, markers 5 px right.
class Gauge : public ::testing::Test {
protected:
    void SetUp() override {
        gauge.resize(33, 209);
        gauge.LoadPicture(DrawGaugeFace(QSize(33, 209), {13, 196}, {16, 10}));
        gauge.Initialise({13, 196}, {16, 10}, 25.0, 25.0, Red, 5.0, 7.0, 7.0);
        gauge.ShowLevel(true);
        gauge.EnableLevel(true);
    }

    const QImage& picture() const { return gauge.Picture(); }
    QRgb face(int x, int y) const { return at(gauge.Face(), x, y); }

    SystemDebugCapture debug;
    TCorvelGauge gauge;
};

// The bar area runs 186 rows, from 196 up to 10. Half of that is 93, so the top row is 196 − 93 =
// 103. Rows 104 and below are red and row 101 keeps the face. The face itself is not red at (14,
// 150), so the red there comes from the bar.
TEST_F(Gauge, BarRisesToItsLevelInItsColour) {
    EXPECT_EQ(gauge.DrawBar(), 0);  // a new gauge stands at half height: top row 103
    EXPECT_EQ(at(picture(), 14, 195), Red);
    EXPECT_EQ(at(picture(), 14, 150), Red);
    EXPECT_EQ(at(picture(), 14, 104), Red);
    EXPECT_EQ(at(picture(), 14, 101), face(14, 101));
    EXPECT_NE(face(14, 150), Red);
    EXPECT_EQ(at(picture(), 20, 150), face(20, 150));  // right of the bar
}

TEST_F(Gauge, DisabledBarIsGray) {
    gauge.EnableLevel(false);
    gauge.DrawBar();
    EXPECT_EQ(at(picture(), 14, 150), Gray);
}

// A level of 1.2 is 223.2 rows above 196, which puts the top at row −27. Rows 11 and 2, above the
// full-scale row 10, are therefore red. The 500 updates give the glide time to settle on the
// target, which is not clamped.
TEST_F(Gauge, OvershootDrawsAboveFullScale) {
    gauge.SetNewHeight(1.2);
    for (int i = 0; i < 500; ++i) gauge.UpdateGauge();
    EXPECT_NEAR(gauge.Level(), 1.2, 1e-3);
    EXPECT_EQ(at(picture(), 14, 11), Red);
    EXPECT_EQ(at(picture(), 14, 2), Red);
}

// Marker draws while the level is hidden return 0 and leave the earlier drawing in place, so the
// picture still differs from the face. Only the next DrawBar brings back the face exactly.
TEST_F(Gauge, HiddenLevelRestoresTheFace) {
    gauge.DrawBar();
    gauge.DrawMinMaxMarkers(0.25, 0.75);
    gauge.DrawExtraMarker(0.5);
    gauge.ShowLevel(false);
    EXPECT_EQ(gauge.DrawMinMaxMarkers(0.25, 0.75), 0);
    EXPECT_EQ(gauge.DrawExtraMarker(0.5), 0);
    EXPECT_NE(picture(), gauge.Face());
    gauge.DrawBar();
    EXPECT_EQ(picture(), gauge.Face());
}

// For 0.25, 196 − 0.25 × 186 = 149.5, truncated to 149. The tip is at x = 16 + 5 = 21 and the base
// at 21 + 7 = 28. Row 103 lies between the two markers and keeps the face, and so does x 30,
// beyond the base.
TEST_F(Gauge, MinMaxMarkersPointAtTheirLevelsInTheBarColour) {
    gauge.DrawBar();
    EXPECT_EQ(gauge.DrawMinMaxMarkers(0.25, 0.75), 0);
    // 0.25: y 149, tip (21, 149), base x 28; 0.75: y 56.
    EXPECT_EQ(at(picture(), 21, 149), Silver);
    EXPECT_EQ(at(picture(), 25, 149), Red);
    EXPECT_EQ(at(picture(), 25, 56), Red);
    EXPECT_EQ(at(picture(), 25, 103), face(25, 103));
    EXPECT_EQ(at(picture(), 30, 149), face(30, 149));

    gauge.EnableLevel(false);
    gauge.DrawBar();
    gauge.DrawMinMaxMarkers(0.25, 0.75);
    EXPECT_EQ(at(picture(), 25, 149), Gray);
}

TEST_F(Gauge, ExtraMarkerIsWhiteWhenEnabledElseGray) {
    gauge.DrawBar();
    gauge.EnableExtra(true);
    EXPECT_EQ(gauge.DrawExtraMarker(0.5), 0);
    EXPECT_EQ(at(picture(), 21, 103), Silver);
    EXPECT_EQ(at(picture(), 25, 103), White);
    gauge.EnableExtra(false);
    gauge.DrawExtraMarker(0.3);
    EXPECT_EQ(at(picture(), 25, 140), Gray);  // y = 196 - 55.8
}

// The first update keeps 0.5 and gains a velocity of 0.4 / 25 = 0.016. The second update adds that
// velocity. Its error term, 0.4 − 25 × 0.016, is zero, so the velocity holds and the third level
// is 0.532.
TEST_F(Gauge, GlidesFromHalfHeightOneStepPerUpdate) {
    gauge.SetNewHeight(0.9);
    const double expected[] = {0.5, 0.516, 0.532};
    for (double level : expected) {
        EXPECT_EQ(gauge.UpdateGauge(), 0);
        EXPECT_NEAR(gauge.Level(), level, 1e-12);
    }
}

// Each rejected input returns 0 but changes nothing. The target stays 0.7, and markers at
// infinite, NaN or 1e300 levels leave the picture identical.
TEST_F(Gauge, NonFiniteTargetAndMarkerAreIgnored) {
    gauge.SetNewHeight(0.7);
    EXPECT_EQ(gauge.SetNewHeight(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(gauge.SetNewHeight(-std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(gauge.Target(), 0.7);
    gauge.DrawBar();
    const QImage before = picture();
    EXPECT_EQ(gauge.DrawExtraMarker(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(gauge.DrawMinMaxMarkers(std::numeric_limits<double>::quiet_NaN(), 1e300), 0);
    EXPECT_EQ(picture(), before);
}

// The tube is opaque inside the bar area at (14, 100). The ground is transparent both at the
// corner and at (30, 100), right of the tube.
TEST(GaugeFace, TubeSurroundsTheBarAreaOnATransparentGround) {
    const QImage face = DrawGaugeFace(QSize(33, 209), {13, 196}, {16, 10});
    EXPECT_EQ(face.size(), QSize(33, 209));
    EXPECT_EQ(qAlpha(face.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(face.pixel(14, 100)), 255);
    EXPECT_EQ(qAlpha(face.pixel(30, 100)), 0);
}

}  // namespace
