// The needle drawn on a rendered panel points where the scale puts the reading.
#include <QImage>

#include "display/kit/speedDialScale.h"
#include "display/panelFactory.h"
#include "widgets/pixelProbe.h"
#include "windPanelFixture.h"

namespace {

using WindDialProbe = WindPanelTest;

// White along the needle, the face beyond its tip and a quarter turn away.
void ExpectNeedleAt(QWidget& panel, const TCorvelDial& dial, double drawnAngle, const char* what) {
    // DialOnPanel maps picture pixels to panel pixels by taking the dial as 208 picture pixels
    // across, so the radii below hold at any panel width.
    const QImage shot = panel.grab().toImage();
    const DialOnPanel probe = DialOnPanel::Of(panel, dial);
    // Three points along the needle, out to 75 picture pixels, must be white, so the needle
    // reaches at least that far.
    for (const double radius : {45.0, 60.0, 75.0}) {
        const QPoint p = probe.At(drawnAngle, radius);
        EXPECT_EQ(at(shot, p.x(), p.y()), White) << what << " r " << radius;
    }
    // A quarter, half and three-quarter turn away at radius 60 must not be white. This fails if
    // the needle points elsewhere or the face is white there.
    for (const double away : {M_PI / 2, M_PI, 3 * M_PI / 2}) {
        const QPoint p = probe.At(drawnAngle + away, 60.0);
        EXPECT_NE(at(shot, p.x(), p.y()), White) << what << " " << away;
    }
    // The face shows again at 95, so the tip lies between 75 and 95 picture pixels.
    const QPoint beyond = probe.At(drawnAngle, 95.0);
    EXPECT_NE(at(shot, beyond.x(), beyond.y()), White) << what << " beyond the tip";
}

TEST_F(WindDialProbe, SpeedNeedlePointsAtItsReading) {
    // Two widths give the dial two scales, and the probe must find the needle at both.
    for (const int width : {300, 520}) {
        auto* panel = make<TfrmSpeedDialDisplay>("SPEED", 0, 60);
        layOut(*panel, width);
        const struct {
            const char* speed;
            double angle;  // clockwise from 12 on the panel
        } cases[] = {
            {"010.00", 3 * M_PI / 2},             // nine o'clock
            {"020.00", 2 * M_PI},                 // straight up
            {"040.00", M_PI / 2 + 2 * M_PI},      // three o'clock
            {"060.00", 3 * M_PI / 4 + 2 * M_PI},  // half past four
            {"080.00", 3 * M_PI / 4 + 2 * M_PI},  // held at full scale
        };
        // Angles past 2π mean the same spot, since At uses sin and cos. The scale is not linear:
        // 10 to 20 m/s turns a quarter, as far as 20 to 40, and 40 to 60 only an eighth. 80 m/s,
        // beyond the range of 0 to 60, keeps the full-scale angle.
        for (const auto& c : cases) {
            feedSpeed(c.speed);
            tick(*panel);
            // Without settling, the grab could catch the needle on its way to the target.
            settle(*panel);
            // The dial's own offset is a hair short of pi.
            EXPECT_NEAR(speeddial::NeedleAngle(std::atof(c.speed), 60) + speeddial::AngleOffset,
                        c.angle, 2e-4);
            // The needle must lie both where the widget's own position puts it and where the
            // reading says it belongs.
            ExpectNeedleAt(*panel, *panel->CorvelDialWindSpeed,
                           panel->CorvelDialWindSpeed->Position() + speeddial::AngleOffset,
                           c.speed);
            ExpectNeedleAt(*panel, *panel->CorvelDialWindSpeed, c.angle, c.speed);
        }
    }
}

TEST_F(WindDialProbe, DirectionNeedlePointsAtItsBearing) {
    auto* panel = make<TfrmDirDialDisplay>("DIR", 0, 0);
    layOut(*panel, 400);
    // A bearing goes straight from degrees to radians with no offset: 000 at twelve, 090 at three
    // o'clock.
    for (const char* dir : {"000", "090", "225", "300"}) {
        feedDir(dir);
        tick(*panel);
        settle(*panel);
        ExpectNeedleAt(*panel, *panel->CorvelDialWindDir, std::atof(dir) * M_PI / 180, dir);
    }
}

}  // namespace

namespace {

using WindDialFactory = WindPanelTest;

TEST_F(WindDialFactory, LiveDisplayFactoryMakesBothDials) {
    const CreatedPanel speed =
        CreatePanel(PanelKind::SpeedDial, &window, &config, store.get(), "SPEED", 0, 60);
    // The factory returns one object twice, as the display and as its widget, and that object must
    // be the requested panel class.
    ASSERT_NE(dynamic_cast<TfrmSpeedDialDisplay*>(speed.display), nullptr);
    EXPECT_EQ(speed.widget, dynamic_cast<QWidget*>(speed.display));
    const CreatedPanel dir =
        CreatePanel(PanelKind::DirDial, &window, &config, store.get(), "DIR", 0, 0);
    ASSERT_NE(dynamic_cast<TfrmDirDialDisplay*>(dir.display), nullptr);
    EXPECT_EQ(dir.widget->objectName(), "frmDirDialDisplay");
}

}  // namespace
