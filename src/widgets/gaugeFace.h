#pragma once

#include <QImage>
#include <QPoint>
#include <QSize>

#include "widgets/drawnPicture.h"

// The bar gauge's scale picture: a glass tube around the bar area with a bulb
// below it and a tick at every fifth of the scale, on a transparent ground.
// bottomLeft and topRight are the bar area that the gauge is initialised with.
Drawing GaugeFace(QPoint bottomLeft, QPoint topRight);
// The same, drawn at its size.
QImage DrawGaugeFace(QSize size, QPoint bottomLeft, QPoint topRight);
