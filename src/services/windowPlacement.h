#pragma once

#include <QMargins>
#include <QPoint>
#include <QRect>
#include <QSize>

class QWidget;

// Where the program's windows open: on the screen they open on, inside the area
// that the desktop's panels and docks leave free.

// The free area of the screen the window opens on; empty without a screen.
QRect AvailableArea(const QWidget& window);

// The window manager's frame around the window. Before the window is first
// shown its own frame is not known yet: another shown window's frame stands in.
QMargins FrameMargins(const QWidget& window);

// The top-left corner of a frame of that size centred in the area; along an
// axis where it does not fit, the area's own start, so that the title bar and
// the left edge stay on the screen.
QPoint CentredFramePosition(const QSize& frame, const QRect& area);

// Moves a top-level window so that its frame is centred in AvailableArea.
void CentreOnScreen(QWidget& window);
