#pragma once

#include <QImage>
#include <QSize>

// The connection-state pictures that the configuration and live-display windows
// show, and the live display's clock and divider; drawn here so the program
// ships no artwork of others.

enum class ConnectionPicture { Full, Half, None };

// The connection state: a sensor and a PC joined by arrows both ways (Full),
// one way towards the PC (Half), or a broken link (None).
QImage DrawConnectionPicture(ConnectionPicture kind, QSize size);
// A warning triangle over the connection picture: no data is arriving.
QImage DrawBadConnectionPicture(QSize size);
// A small clock face beside the date and time.
QImage DrawClockPicture(QSize size);
// The thin upright line between two panels, fading out at both ends.
QImage DrawPanelDivider(QSize size);
