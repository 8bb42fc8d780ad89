/*
 * Tests window placement. CentredFramePosition is a pure function: on each axis it centres the
 * frame size inside the free area, using integer halves. An axis where the frame does not fit
 * starts at the area's edge instead. The window tests show real widgets, let events run, and
 * compare the frame geometry with AvailableArea. A window not yet shown is expected to report the
 * frame margins of one that was, so CentreOnScreen can centre the whole frame before the first
 * show.
 */
#include <gtest/gtest.h>

#include <QGuiApplication>
#include <QScreen>
#include <QWidget>

#include "fixtures/testSupport.h"
#include "services/windowPlacement.h"

namespace {

TEST(WindowPlacement, FrameIsCentredInTheFreeAreaOrStartsItWhereItDoesNotFit) {
    struct Case {
        const char* what;
        QSize frame;
        QRect area;
        QPoint expected;
    };
    // Worked numbers: (1280-901)/2 = 189 and (1024-625)/2 = 199. With docks, 48+(976-935)/2 = 68
    // and 24+(744-625)/2 = 83. Too tall: x = (1024-900)/2 = 62 while y stays at the top, 0. Too
    // wide: x stays at 48 while y is still centred at 83.
    const Case cases[] = {
        {"whole screen free", {901, 625}, {0, 0, 1280, 1024}, {189, 199}},
        {"docks left and top", {935, 625}, {48, 24, 976, 744}, {68, 83}},
        {"exactly the free area", {976, 744}, {48, 24, 976, 744}, {48, 24}},
        {"too wide: at the left edge", {1100, 625}, {48, 24, 976, 744}, {48, 83}},
        {"too tall: at the top edge", {900, 800}, {0, 0, 1024, 768}, {62, 0}},
        {"neither fits: top-left corner", {901, 625}, {0, 30, 800, 570}, {0, 30}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(CentredFramePosition(c.frame, c.area), c.expected) << c.what;
    }
}

QRect Frame(const QWidget& window) { return window.frameGeometry(); }

TEST(WindowPlacement, ShownWindowIsCentredByItsFrame) {
    QWidget window;
    window.resize(300, 200);
    window.show();
    // Gives the windowing system time to map the window and attach its frame before the frame is
    // measured.
    processEventsFor(50);
    CentreOnScreen(window);
    processEventsFor(50);
    const QRect area = AvailableArea(window);
    ASSERT_FALSE(area.isEmpty());
    EXPECT_TRUE(area.contains(Frame(window)));
    // A tolerance of one pixel allows for halving an odd difference.
    EXPECT_LE(std::abs(Frame(window).center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(Frame(window).center().y() - area.center().y()), 1);
}

// Before its first show a window's frame is not known: a shown window's frame
// stands in, so that the frame, not only the client area, ends up centred.
TEST(WindowPlacement, NewWindowTakesTheFrameOfAShownOne) {
    QWidget shown;
    shown.resize(200, 100);
    shown.show();
    processEventsFor(50);
    const QMargins frame = FrameMargins(shown);

    QWidget window;
    window.resize(300, 200);
    // The window has never been shown, yet it must report the same margins as the shown one.
    EXPECT_EQ(FrameMargins(window), frame);
    CentreOnScreen(window);
    window.show();
    processEventsFor(50);
    const QRect area = AvailableArea(window);
    EXPECT_TRUE(area.contains(Frame(window)));
    EXPECT_LE(std::abs(Frame(window).center().x() - area.center().x()), 1);
    EXPECT_LE(std::abs(Frame(window).center().y() - area.center().y()), 1);
}

TEST(WindowPlacement, WindowWiderThanTheScreenKeepsItsLeftEdgeOnIt) {
    QWidget window;
    // Taken before the first show, from the screen the window would appear on.
    const QRect area = AvailableArea(window);
    ASSERT_FALSE(area.isEmpty());
    window.resize(area.width() + 200, 200);
    CentreOnScreen(window);
    window.show();
    processEventsFor(50);
    // Too wide to centre, so its frame's left edge sits on the area's left edge rather than off
    // screen.
    EXPECT_EQ(Frame(window).left(), area.left());
}

}  // namespace
