/*
 * Works out where a top-level window opens: the free area of its screen, the frame the window
 * manager draws around it, and the top-left corner that centres the framed size in that area.
 * CentreOnScreen chains the three in that order and hands the result to move(). A window not shown
 * yet has no frame of its own, so FrameMargins borrows one from the first other visible top-level
 * window whose margins are not all zero.
 */
#include "services/windowPlacement.h"

#include <QApplication>
#include <QScreen>
#include <QWidget>

namespace {

// Each margin is the gap between the frame and the client rectangle on that side, e.g. frame left
// 100 and client left 108 give a left margin of 8.
QMargins MarginsOf(const QWidget& window) {
    const QRect frame = window.frameGeometry();
    const QRect client = window.geometry();
    return {client.left() - frame.left(), client.top() - frame.top(),
            frame.right() - client.right(), frame.bottom() - client.bottom()};
}

// Centres when the length fits, e.g. 800 in an area starting at 0 and 1920 long gives 560; a 2000
// length gives the area's start, 0.
int CentredStart(int length, int areaStart, int areaLength) {
    return length > areaLength ? areaStart : areaStart + (areaLength - length) / 2;
}

}  // namespace

QRect AvailableArea(const QWidget& window) {
    // The window's screen, or the primary one while it has none of its own.
    const QScreen* screen = window.screen();
    return screen ? screen->availableGeometry() : QRect();
}

QMargins FrameMargins(const QWidget& window) {
    if (window.isVisible()) return MarginsOf(window);
    // Windows with all-zero margins, such as frameless ones, are passed over; with none left the
    // margins are zero.
    for (const QWidget* other : QApplication::topLevelWidgets()) {
        if (other == &window || !other->isVisible()) continue;
        const QMargins margins = MarginsOf(*other);
        if (!margins.isNull()) return margins;
    }
    return {};
}

QPoint CentredFramePosition(const QSize& frame, const QRect& area) {
    return {CentredStart(frame.width(), area.left(), area.width()),
            CentredStart(frame.height(), area.top(), area.height())};
}

void CentreOnScreen(QWidget& window) {
    const QRect area = AvailableArea(window);
    // Without a screen the window stays where it is.
    if (area.isEmpty()) return;
    const QMargins frame = FrameMargins(window);
    // move() places a top-level window by its frame.
    window.move(CentredFramePosition(window.size().grownBy(frame), area));
}
