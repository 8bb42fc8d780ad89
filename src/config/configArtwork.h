#pragma once

#include <QSize>

class QPainter;

// The configuration window's own pictures; the connection-state and clock
// pictures are the live-display window's.

// The window's footer band: the dark panel colour under an accent line.
void PaintConfigFooter(QPainter& p, QSize size);
