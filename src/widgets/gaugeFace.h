#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

// The bar gauge's scale picture: a glass tube around the bar area with a bulb
// below it and a tick at every fifth of the scale, on a transparent ground.
// bottomLeft and topRight are the bar area that the gauge is initialised with.
QImage DrawGaugeFace(QSize size, QPoint bottomLeft, QPoint topRight);
