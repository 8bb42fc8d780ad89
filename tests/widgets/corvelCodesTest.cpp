/*
 * Pins the return codes and debug text of `TCorvelDial` and `TCorvelGauge` outside their normal
 * use. Drawing, target and update calls made before `Initialise` return codes 2 to 4 (dial) and 6
 * to 8 (gauge). They write the one line that `CorvelCompErrorName` gives for that code, and change
 * neither picture nor motion. A second `Initialise` returns 1 (dial) or 5 (gauge) and keeps the
 * first set-up, with motion carrying on. Marker calls before `Initialise` return 0 silently and
 * leave the face clean. These messages reach the captured system debug output but not the debug
 * log window.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QImage>
#include <QPlainTextEdit>
#include <functional>

#include "fixtures/fakeServices.h"
#include "services/debugWin.h"
#include "widgets/CorvelDial.h"
#include "widgets/corvelGauge.h"

namespace {

// A uniform face, so any drawn pixel shows up as a change in the image comparison.
QImage plainFace(int w, int h) {
    QImage face(w, h, QImage::Format_ARGB32_Premultiplied);
    face.fill(QColor(0x20, 0x30, 0x40));
    return face;
}

// Same arguments as the dial fixture in the dial tests, so with offset 0 the needle is 85 long and
// points straight up.
int initDial(TCorvelDial& dial, double offset = 0.0) {
    return dial.Initialise(offset, 85, 30, 0.04, 20.0, 10.0, false, 85, 7, 0.06);
}

// The colour parameter lets a later test check that a refused second set-up does not replace the
// red.
int initGauge(TCorvelGauge& gauge, QRgb colour = 0xFF0000u) {
    return gauge.Initialise({13, 196}, {16, 10}, 25.0, 25.0, colour, 5.0, 7.0, 7.0);
}

// One table row: the call name, used for the test name and printing; the call itself; the expected
// code; and the exact debug line.
struct Uninitialised {
    const char* name;
    std::function<int(TCorvelDial&, TCorvelGauge&)> call;
    int code;
    const char* text;
};

// Lets googletest print a row by its name instead of dumping the bytes of a struct that holds a
// `std::function`.
void PrintTo(const Uninitialised& c, std::ostream* os) { *os << c.name; }

class BeforeInitialise : public ::testing::TestWithParam<Uninitialised> {};

TEST_P(BeforeInitialise, ReturnsItsCodeWritesItsNameAndLeavesThePicture) {
    const Uninitialised& c = GetParam();
    TCorvelDial dial;
    TCorvelGauge gauge;
    dial.LoadPicture(plainFace(208, 208));
    gauge.LoadPicture(plainFace(33, 209));
    const QImage dialBefore = dial.Picture();
    const QImage gaugeBefore = gauge.Picture();

    SystemDebugCapture debug;
    EXPECT_EQ(c.call(dial, gauge), c.code);
    // Exactly one debug line per failed call, not a summary plus a name.
    EXPECT_EQ(debug.lines(), QStringList{QString::fromLatin1(c.text)});
    // Ties the table to `CorvelCompErrorName`, so code and text cannot drift apart.
    EXPECT_EQ(QString::fromLatin1(CorvelCompErrorName(c.code)), QString::fromLatin1(c.text));
    EXPECT_EQ(dial.Picture(), dialBefore);
    EXPECT_EQ(gauge.Picture(), gaugeBefore);
}

INSTANTIATE_TEST_SUITE_P(
    Codes, BeforeInitialise,
    ::testing::Values(
        Uninitialised{"DrawAngle", [](TCorvelDial& d, TCorvelGauge&) { return d.DrawAngle(); }, 2,
                      "CORVEL_COMP_ERROR_DIAL_UNINITIALISED_DRAW_ANGLE"},
        Uninitialised{"SetNewAngle",
                      [](TCorvelDial& d, TCorvelGauge&) { return d.SetNewAngle(1.0); }, 3,
                      "CORVEL_COMP_ERROR_DIAL_UNINITIALISED_SET_NEW_ANGLE"},
        Uninitialised{"UpdateDial", [](TCorvelDial& d, TCorvelGauge&) { return d.UpdateDial(); }, 4,
                      "CORVEL_COMP_ERROR_DIAL_UNINITIALISED_UPDATE_DIAL"},
        Uninitialised{"DrawBar", [](TCorvelDial&, TCorvelGauge& g) { return g.DrawBar(); }, 6,
                      "CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_DRAW_BAR"},
        Uninitialised{"SetNewHeight",
                      [](TCorvelDial&, TCorvelGauge& g) { return g.SetNewHeight(0.7); }, 7,
                      "CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_SET_NEW_HEIGHT"},
        Uninitialised{"UpdateGauge", [](TCorvelDial&, TCorvelGauge& g) { return g.UpdateGauge(); },
                      8, "CORVEL_COMP_ERROR_GAUGE_UNINITIALISED_UPDATE_GAUGE"}),
    [](const ::testing::TestParamInfo<Uninitialised>& info) {
        // Gives each case the call's name as its test-name suffix, for example `.../DrawAngle`.
        return std::string(info.param.name);
    });

// No picture is loaded here, yet the failed calls still must not move the state; the gauge's level
// starts at 0.5 while both targets start at 0.
TEST(CorvelCodes, FailedCallsBeforeInitialiseChangeNothing) {
    TCorvelDial dial;
    TCorvelGauge gauge;
    SystemDebugCapture debug;
    dial.SetNewAngle(2.0);
    dial.UpdateDial();
    gauge.SetNewHeight(0.9);
    gauge.UpdateGauge();
    EXPECT_EQ(dial.Target(), 0.0);
    EXPECT_EQ(dial.Position(), 0.0);
    EXPECT_EQ(gauge.Target(), 0.0);
    EXPECT_EQ(gauge.Level(), 0.5);
}

TEST(CorvelCodes, MarkersBeforeInitialiseLeaveTheFaceToBeTakenClean) {
    TCorvelDial dial;
    TCorvelGauge gauge;
    dial.LoadPicture(plainFace(208, 208));
    gauge.LoadPicture(plainFace(33, 209));
    const QImage dialBefore = dial.Picture();
    const QImage gaugeBefore = gauge.Picture();
    dial.ShowNeedle(true);
    gauge.ShowLevel(true);

    SystemDebugCapture debug;
    // Markers before set-up return 0 and log nothing, unlike the other uninitialised calls.
    EXPECT_EQ(dial.DrawMinMaxMarkers(1.0, 2.0), 0);
    EXPECT_EQ(gauge.DrawMinMaxMarkers(0.2, 0.8), 0);
    EXPECT_EQ(gauge.DrawExtraMarker(0.5), 0);
    EXPECT_TRUE(debug.lines().isEmpty());
    // `Initialise` takes the face from the current picture, as its "Grabbing original bitmap."
    // line shows, so any marker drawn earlier would now be part of the face.
    initDial(dial);
    initGauge(gauge);
    EXPECT_EQ(dial.Face(), dialBefore);
    EXPECT_EQ(gauge.Face(), gaugeBefore);
}

// A good first set-up logs two lines and returns 0, after which motion and drawing work.
TEST(CorvelCodes, DialInitialisesOnceAndKeepsTheFirstSetUp) {
    TCorvelDial dial;
    dial.LoadPicture(plainFace(208, 208));
    SystemDebugCapture debug;
    EXPECT_EQ(initDial(dial, 0.0), 0);
    EXPECT_EQ(debug.lines(), QStringList({"Grabbing original bitmap.", "INITIALISED OK"}));
    EXPECT_EQ(dial.SetNewAngle(1.0), 0);
    EXPECT_EQ(dial.UpdateDial(), 0);
    EXPECT_EQ(dial.DrawAngle(), 0);

    // The second set-up is refused: offset and wrap stay, the motion goes on.
    EXPECT_EQ(dial.Initialise(1.5, 10, 5, 0.2, 1.0, 0.5, true, 10, 2, 0.1), 1);
    // Code 1 is the dial's already-initialised error.
    EXPECT_EQ(debug.lines().last(), "CORVEL_COMP_ERROR_DIAL_ALREADY_INITIALISED");
    EXPECT_EQ(dial.AngleOffset(), 0.0);
    EXPECT_FALSE(dial.Wrap());
    EXPECT_EQ(dial.Target(), 1.0);

    dial.ShowNeedle(true);
    dial.EnableNeedle(true);
    dial.SetNewAngle(0.0);
    // 400 damped steps bring the needle from 1.0 back to within 1e-3 of 0.
    for (int i = 0; i < 400; ++i) dial.UpdateDial();
    EXPECT_NEAR(dial.Position(), 0.0, 1e-3);
    // Still the first needle: 85 long, straight up.
    EXPECT_EQ(dial.Picture().pixel(104, 40) & 0xFFFFFFu, 0xFFFFFFu);
}

TEST(CorvelCodes, GaugeInitialisesOnceAndKeepsTheFirstSetUp) {
    TCorvelGauge gauge;
    gauge.LoadPicture(plainFace(33, 209));
    SystemDebugCapture debug;
    EXPECT_EQ(initGauge(gauge, 0xFF0000u), 0);
    EXPECT_EQ(debug.lines(), QStringList({"Grabbing original bitmap.", "INITIALISED OK"}));
    EXPECT_EQ(gauge.Level(), 0.5);
    EXPECT_EQ(gauge.SetNewHeight(0.7), 0);
    EXPECT_EQ(gauge.UpdateGauge(), 0);
    EXPECT_EQ(gauge.DrawBar(), 0);

    // Code 5 is the gauge's already-initialised error, and none of the new corners, colour or
    // other values is taken.
    EXPECT_EQ(gauge.Initialise({1, 100}, {5, 1}, 1.0, 1.0, 0x00FF00u, 1, 1, 1), 5);
    EXPECT_EQ(debug.lines().last(), "CORVEL_COMP_ERROR_GAUGE_ALREADY_INITIALISED");
    EXPECT_EQ(gauge.BottomLeft(), QPoint(13, 196));
    EXPECT_EQ(gauge.TopRight(), QPoint(16, 10));
    EXPECT_EQ(gauge.Colour(), 0xFF0000u);
    EXPECT_EQ(gauge.Target(), 0.7);
}

// `Initialise` sets up drawing only and starts no motion: level, target and velocity keep their
// constructed values.
TEST(CorvelCodes, InitialiseKeepsTheMotionState) {
    TCorvelGauge gauge;
    gauge.LoadPicture(plainFace(33, 209));
    SystemDebugCapture debug;
    initGauge(gauge);
    EXPECT_EQ(gauge.Level(), 0.5);
    EXPECT_EQ(gauge.Target(), 0.0);
    EXPECT_EQ(gauge.Velocity(), 0.0);
}

// Five lines reach the capture. These are the `UpdateDial` and `UpdateGauge` failures, the two
// lines of the first set-up and the refusal of the second. The enabled window still gets none.
TEST(CorvelCodes, FailuresNeverReachTheDebugLogWindow) {
    TfrmDebugWin window;
    window.cbEnabled->setChecked(true);
    frmDebugWin = &window;
    SystemDebugCapture debug;
    TCorvelDial dial;
    TCorvelGauge gauge;
    dial.UpdateDial();
    gauge.UpdateGauge();
    dial.LoadPicture(plainFace(20, 20));
    initDial(dial);
    initDial(dial);
    // Cleared before `window` leaves scope, so the global does not point at a destroyed window.
    frmDebugWin = nullptr;
    EXPECT_EQ(debug.lines().size(), 5);
    EXPECT_TRUE(window.Memo1->toPlainText().isEmpty());
}

}  // namespace
