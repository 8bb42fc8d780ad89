#pragma once

#include <QImage>
#include <QSize>

// The configuration window's own pictures; the connection-state and clock
// pictures are the live-display window's.

// The window's footer band: the dark panel colour under an accent line.
QImage DrawConfigFooter(QSize size);
