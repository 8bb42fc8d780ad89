/*
 * Checks by pixel what `TCorvelDial` draws on a 208 x 208 face and what its widget paints. Each
 * `DrawAngle` starts from the clean face and draws the needle only when shown, white when enabled
 * and gray when not. `DrawMinMaxMarkers` then adds markers in that colour with a silver tip, so
 * markers must follow each `DrawAngle`. `UpdateDial` advances the needle by one `corvel::DialStep`
 * with the set-up's parameters and redraws. Non-finite angles are ignored, the offset turns needle
 * and markers alike, and the widget shows the picture stretched to its size.
 */
#include <gtest/gtest.h>

#include <QImage>
#include <QPixmap>
#include <cmath>
#include <limits>

#include "fixtures/fakeServices.h"
#include "pixelProbe.h"
#include "widgets/CorvelDial.h"
#include "widgets/corvelMotion.h"

namespace {

// Any pixel still this colour was not drawn over.
constexpr QRgb FaceColour = 0x203040u;

// A 208 x 208 dial as the panels set it up, needle straight up at rest.
class Dial : public ::testing::Test {
protected:
    void SetUp() override {
        QImage face(208, 208, QImage::Format_ARGB32_Premultiplied);
        face.fill(QColor::fromRgb(FaceColour));
        // The widget matches the picture size, so the stretch test can double it.
        dial.resize(208, 208);
        dial.LoadPicture(face);
        // Called after `LoadPicture`, because `Initialise` takes the loaded picture as the clean
        // face.
        dial.Initialise(0.0, 85, 30, 0.04, 20.0, 10.0, false, 85, 7, 0.06);
    }

    const QImage& picture() const { return dial.Picture(); }

    // Declared before `dial`, so it exists before the dial's set-up logs and outlives the dial.
    SystemDebugCapture debug;
    TCorvelDial dial;
};

// The needle starts hidden, so drawing reproduces the face exactly.
TEST_F(Dial, HiddenNeedleLeavesTheFace) {
    EXPECT_EQ(dial.DrawAngle(), 0);
    EXPECT_EQ(picture(), dial.Face());
}

// The centre is 208 / 2 = 104, and a needle of length 85 pointing up reaches y = 104 − 85 = 19.
TEST_F(Dial, EnabledNeedleIsWhiteAndPointsAtItsAngle) {
    dial.ShowNeedle(true);
    dial.EnableNeedle(true);
    dial.DrawAngle();
    EXPECT_EQ(at(picture(), 104, 104), White);  // through the centre
    EXPECT_EQ(at(picture(), 104, 40), White);   // towards the tip at (104, 19)
    EXPECT_EQ(at(picture(), 104, 15), FaceColour);
    EXPECT_EQ(at(picture(), 104, 140), FaceColour);  // the tail ends at 133
    EXPECT_EQ(at(picture(), 150, 104), FaceColour);
}

// `EnableNeedle` only records the state; the gray appears at the next `DrawAngle`.
TEST_F(Dial, DisabledNeedleTurnsGrayAtTheNextDraw) {
    dial.ShowNeedle(true);
    dial.EnableNeedle(true);
    dial.DrawAngle();
    dial.EnableNeedle(false);
    EXPECT_EQ(at(picture(), 104, 104), White);  // no redraw yet
    dial.DrawAngle();
    EXPECT_EQ(at(picture(), 104, 104), Gray);
    EXPECT_EQ(at(picture(), 104, 40), Gray);
}

// With the needle hidden, only `DrawAngle` restores the clean face.
TEST_F(Dial, HidingRestoresTheCleanFace) {
    dial.ShowNeedle(true);
    dial.EnableNeedle(true);
    dial.DrawAngle();
    dial.DrawMinMaxMarkers(corvel::Pi / 2, corvel::Pi);
    ASSERT_NE(picture(), dial.Face());
    dial.ShowNeedle(false);
    EXPECT_EQ(dial.DrawMinMaxMarkers(corvel::Pi / 2, corvel::Pi), 0);
    EXPECT_NE(picture(), dial.Face());  // markers draw nothing and erase nothing
    dial.DrawAngle();
    EXPECT_EQ(picture(), dial.Face());
}

TEST_F(Dial, MarkersSitAtTheirAnglesInTheNeedleColour) {
    dial.ShowNeedle(true);
    dial.EnableNeedle(true);
    dial.DrawAngle();
    EXPECT_EQ(dial.DrawMinMaxMarkers(corvel::Pi / 2, corvel::Pi), 0);
    // Right: tip (189, 104), base x 195. Down: tip (104, 189), base y 195.
    EXPECT_EQ(at(picture(), 193, 104), White);
    // The tip pixel is silver; the rest of the marker is in the needle colour.
    EXPECT_EQ(at(picture(), 189, 104), Silver);
    EXPECT_EQ(at(picture(), 186, 104), FaceColour);
    EXPECT_EQ(at(picture(), 104, 193), White);
    EXPECT_EQ(at(picture(), 104, 189), Silver);
    EXPECT_EQ(at(picture(), 104, 186), FaceColour);
    // Only the two given angles, pi/2 and pi, get markers.
    EXPECT_EQ(at(picture(), 20, 104), FaceColour);  // nothing at 3/2 pi

    dial.EnableNeedle(false);
    dial.DrawAngle();
    // `DrawAngle` repaints from the face, so the markers must be drawn again after it.
    EXPECT_EQ(at(picture(), 193, 104), FaceColour);  // the redraw erased the markers
    dial.DrawMinMaxMarkers(corvel::Pi / 2, corvel::Pi);
    EXPECT_EQ(at(picture(), 193, 104), Gray);
    EXPECT_EQ(at(picture(), 104, 193), Gray);
}

// NaN and infinity return 0 but leave the target at 1.0.
TEST_F(Dial, NonFiniteTargetAndMarkerAreIgnored) {
    dial.ShowNeedle(true);
    dial.EnableNeedle(true);
    dial.SetNewAngle(1.0);
    EXPECT_EQ(dial.SetNewAngle(std::numeric_limits<double>::quiet_NaN()), 0);
    EXPECT_EQ(dial.SetNewAngle(std::numeric_limits<double>::infinity()), 0);
    EXPECT_EQ(dial.Target(), 1.0);
    dial.DrawAngle();
    // A NaN marker is skipped while the pi marker is still drawn at the bottom.
    EXPECT_EQ(dial.DrawMinMaxMarkers(std::numeric_limits<double>::quiet_NaN(), corvel::Pi), 0);
    EXPECT_EQ(at(picture(), 104, 193), White);
}

// Each step must equal `corvel::DialStep` with the set-up's 20.0, 10.0 and no wrap, starting from
// a default motion.
TEST_F(Dial, UpdateDialTakesOneDampedStepAndRedraws) {
    dial.ShowNeedle(true);
    dial.EnableNeedle(true);
    dial.SetNewAngle(corvel::Pi / 2);
    corvel::DialMotion expected;
    for (int i = 0; i < 5; ++i) {
        EXPECT_EQ(dial.UpdateDial(), 0);
        expected = corvel::DialStep(expected, corvel::Pi / 2, 20.0, 10.0, false);
        EXPECT_DOUBLE_EQ(dial.Position(), expected.position);
        EXPECT_DOUBLE_EQ(dial.Velocity(), expected.velocity);
    }
    // After 300 more steps the needle points right: (130, 104) is white and the old upright spot
    // (104, 40) is face again.
    for (int i = 0; i < 300; ++i) dial.UpdateDial();
    EXPECT_NEAR(dial.Position(), corvel::Pi / 2, 1e-3);
    EXPECT_EQ(at(picture(), 130, 104), White);
    EXPECT_EQ(at(picture(), 104, 40), FaceColour);
}

TEST_F(Dial, NewFaceShowsFromTheNextDraw) {
    QImage other(208, 208, QImage::Format_RGB32);
    other.fill(QColor(0x10, 0x80, 0x10));
    dial.DrawAngle();
    // The new face is stored, but the picture keeps the old one until the next draw.
    EXPECT_EQ(dial.SetNewFace(other), 0);
    EXPECT_EQ(at(picture(), 10, 10), FaceColour);
    dial.DrawAngle();
    EXPECT_EQ(at(picture(), 10, 10), 0x108010u);
}

TEST(DialOffset, OffsetTurnsEveryDrawnAngle) {
    SystemDebugCapture debug;
    QImage face(208, 208, QImage::Format_ARGB32_Premultiplied);
    face.fill(Qt::black);
    TCorvelDial dial;
    dial.LoadPicture(face);
    // The speed dial's offset: zero points straight down.
    dial.Initialise(3.1415, 85, 30, 0.04, 20.0, 10.0, false, 85, 7, 0.06);
    dial.ShowNeedle(true);
    dial.EnableNeedle(true);
    dial.DrawAngle();
    EXPECT_EQ(at(dial.Picture(), 104, 170), White);
    EXPECT_EQ(at(dial.Picture(), 104, 40), 0u);
    // The offset applies to markers too: angle 0 lands at the bottom, (104, 193).
    dial.DrawMinMaxMarkers(0.0, 0.0);
    EXPECT_EQ(at(dial.Picture(), 104, 193), White);
}

// At 416 pixels the picture is doubled, so widget point (208, 208) is the needle centre and (300,
// 208) maps to picture point (150, 104), which is face.
TEST_F(Dial, ControlShowsThePictureStretched) {
    dial.ShowNeedle(true);
    dial.EnableNeedle(true);
    dial.DrawAngle();
    dial.resize(416, 416);
    const QImage shown = dial.grab().toImage();
    ASSERT_EQ(shown.size(), QSize(416, 416));
    EXPECT_EQ(at(shown, 208, 208), White);
    EXPECT_EQ(at(shown, 300, 208), FaceColour);
}

}  // namespace
