#pragma once

#include <QImage>
#include <QSize>
#include <vector>

#include "widgets/drawnPicture.h"

class QPainter;

// Artwork of the two wind dials, drawn in code on a transparent ground: a dark
// round face with its scale, and the hub drawn over the needle's centre. Every
// mark sits where the dial turns the needle for that reading.
namespace windfaces {

// The numbered readings of a speed face: the first third of full scale in four
// or five even steps, then its half-way point, two thirds, and full scale.
std::vector<double> SpeedScaleReadings(double fullScale);

// Face angle of a reading, radians clockwise from 12 o'clock, as the speed dial
// draws it (the needle angle plus the dial's offset).
double SpeedFaceAngle(double reading, double fullScale);

// The faces are drawings, so that a dial shows them sharp on a scaled screen, and
// pictures of them drawn at a size.
Drawing SpeedDialFace(double fullScale);
QImage DrawSpeedDialFace(QSize size, double fullScale);

// North at the top, clockwise. The compass face carries N, NE, E ...; the
// maritime face reads 0 to 180 to starboard and -30 to -180 to port.
Drawing CompassFace(bool maritime);
QImage DrawCompassFace(QSize size, bool maritime);

// The hub, a Drawing: a DrawnPicture shows it at the size and device pixel ratio it
// lands on.
void PaintDialHub(QPainter& painter, QSize size);

}  // namespace windfaces
