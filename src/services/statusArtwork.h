#pragma once

#include <QSize>

#include "widgets/drawnPicture.h"

// The connection-state pictures that the configuration and live-display windows
// show, and the live display's clock and divider; drawn here so the program
// ships no artwork of others. Each paints itself over size, on a transparent
// ground, for a DrawnPicture to show at any device pixel ratio.

enum class ConnectionPicture { Full, Half, None };

// The connection state: a sensor and a PC joined by arrows both ways (Full),
// one way towards the PC (Half), or a broken link (None).
Drawing ConnectionDrawing(ConnectionPicture kind);
// A warning triangle over the connection picture: no data is arriving.
void PaintBadConnectionPicture(QPainter& p, QSize size);
// A small clock face beside the date and time.
void PaintClockPicture(QPainter& p, QSize size);
// The thin upright line between two panels, fading out at both ends.
void PaintPanelDivider(QPainter& p, QSize size);
