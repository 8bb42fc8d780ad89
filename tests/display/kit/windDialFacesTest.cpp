/*
 * Draws the wind dial faces into images and checks them by sampling pixels: the speed face's long
 * ticks must sit where NeedleAngle points for each numbered reading, the compass face must tick
 * every 30 degrees, and neither face may use pure white or paint outside its round edge.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <cmath>

#include "display/kit/speedDialScale.h"
#include "display/kit/windDialFaces.h"
#include "widgets/drawnPicture.h"

namespace {

constexpr int Side = 208;
// Faces are drawn square, so samples are taken around the centre pixel 104, 104.
constexpr int Centre = Side / 2;

// The brightest pixel next to the point at angle and radius from the centre.
int Brightness(const QImage& image, double angle, double radius) {
    // Angles run clockwise from straight up: x grows with sin and y falls with cos because image
    // rows count downward.
    const int x = static_cast<int>(std::lround(Centre + std::sin(angle) * radius));
    const int y = static_cast<int>(std::lround(Centre - std::cos(angle) * radius));
    int brightest = 0;
    // The brightest of the 3 x 3 block around the point is taken, so a tick one pixel off still
    // counts.
    for (int dy = -1; dy <= 1; ++dy) {
        for (int dx = -1; dx <= 1; ++dx)
            brightest = std::max(brightest, qGray(image.pixel(x + dx, y + dy)));
    }
    return brightest;
}

bool HasPureWhite(const QImage& image) {
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            // Only fully white pixels that are not transparent count.
            if ((image.pixel(x, y) & 0xFFFFFFu) == 0xFFFFFFu && qAlpha(image.pixel(x, y)) > 0) {
                return true;
            }
        }
    }
    return false;
}

TEST(SpeedFaceReadings, EvenStepsThenTheOuterThirds) {
    using V = std::vector<double>;
    // Readings step evenly up to a third of full scale, then mark the middle third's midpoint and
    // end, then full scale: for 150 that is tens up to 50, then 75, 100 and 150.
    EXPECT_EQ(windfaces::SpeedScaleReadings(60), (V{0, 5, 10, 15, 20, 30, 40, 60}));
    EXPECT_EQ(windfaces::SpeedScaleReadings(120), (V{0, 10, 20, 30, 40, 60, 80, 120}));
    EXPECT_EQ(windfaces::SpeedScaleReadings(150), (V{0, 10, 20, 30, 40, 50, 75, 100, 150}));
    EXPECT_EQ(windfaces::SpeedScaleReadings(240), (V{0, 20, 40, 60, 80, 120, 160, 240}));
    EXPECT_EQ(windfaces::SpeedScaleReadings(12000),
              (V{0, 1000, 2000, 3000, 4000, 6000, 8000, 12000}));
}

// The face's long tick for each numbered reading lies where the needle points for it.
TEST(SpeedFace, NumberedTicksSitAtTheNeedleAngles) {
    for (const auto& unit : speeddial::SpeedUnits) {
        const QImage face = windfaces::DrawSpeedDialFace(QSize(Side, Side), unit.fullScale);
        for (const double reading : windfaces::SpeedScaleReadings(unit.fullScale)) {
            const double angle =
                speeddial::NeedleAngle(reading, unit.fullScale) + speeddial::AngleOffset;
            EXPECT_GT(Brightness(face, angle, 74.0), 120) << unit.caption << " " << reading;
            // 0.07 rad beside each tick, about 5 pixels at radius 74, must be dark so the tick is
            // a thin line and not a lit band.
            EXPECT_LT(Brightness(face, angle + 0.07, 74.0), 80) << unit.caption << " " << reading;
        }
        // The dead zone between full scale and zero carries no tick.
        EXPECT_LT(Brightness(face, 7 * M_PI / 4 + speeddial::AngleOffset + 0.2, 80.0), 80);
        EXPECT_FALSE(HasPureWhite(face)) << unit.caption;
        EXPECT_EQ(qAlpha(face.pixel(2, 2)), 0);  // transparent outside the face
    }
}

TEST(CompassFace, CardinalTicksAndNoWhite) {
    for (const bool maritime : {false, true}) {
        const QImage face = windfaces::DrawCompassFace(QSize(Side, Side), maritime);
        for (int degrees = 0; degrees < 360; degrees += 30) {
            const double angle = degrees * M_PI / 180.0;
            EXPECT_GT(Brightness(face, angle, 74.0), 120) << degrees;
            EXPECT_LT(Brightness(face, angle + 0.07, 74.0), 80) << degrees;
        }
        EXPECT_FALSE(HasPureWhite(face));
        EXPECT_EQ(qAlpha(face.pixel(2, 2)), 0);
    }
    // The maritime and plain compass faces must be drawn differently.
    EXPECT_NE(windfaces::DrawCompassFace(QSize(Side, Side), false),
              windfaces::DrawCompassFace(QSize(Side, Side), true));
}

TEST(DialHub, RoundOnTransparentGround) {
    // The hub must be opaque at its centre and transparent at the corner.
    const QImage hub = RenderDrawing(windfaces::PaintDialHub, QSize(20, 20));
    EXPECT_EQ(qAlpha(hub.pixel(0, 0)), 0);
    EXPECT_EQ(qAlpha(hub.pixel(10, 10)), 255);
}

}  // namespace
