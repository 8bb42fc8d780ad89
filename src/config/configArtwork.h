#pragma once

#include <QImage>
#include <QSize>

#include "app/connectionMode.h"

// The configuration window's pictures, drawn here in the main window's colours.

// The connection-state picture: an empty ring crossed out (no connection), a
// half-filled disc (receiving only) or a full disc (two-way).
QImage DrawConnectionPicture(ConnectionMode state, QSize size);
// A small clock face for the time label.
QImage DrawClockPicture(QSize size);
// The window's footer band: the dark panel colour under an accent line.
QImage DrawConfigFooter(QSize size);
