#pragma once

#include <QPoint>
#include <array>

// The window-free parts of the dial and gauge: the damped motion and the
// geometry of needle, bar and markers. Angles are radians clockwise from 12 o'clock.
namespace corvel {

inline constexpr double Pi = 3.141592653589793;
inline constexpr double TwoPi = 6.283185307179586;
// A needle that may not wrap and lands beyond this restarts at rest at zero.
inline constexpr double NoWrapLimit = 5.5;

struct DialMotion {
    double position = 0.0;  // [0, 2pi)
    double velocity = 0.0;  // per step
};

struct GaugeMotion {
    double level = 0.5;  // fraction of full scale, not clamped
    double velocity = 0.0;
};

// Folds an angle difference once, so the needle takes the shorter way round.
double FoldAngleError(double err);

// One damped step of the needle towards target.
DialMotion DialStep(DialMotion motion, double target, double mass, double damping, bool wrap);

// One damped step of the bar towards target.
GaugeMotion GaugeStep(GaugeMotion motion, double target, double mass, double damping);

// Truncates toward zero. Non-finite and far-off values are held to a range
// that every picture lies well inside, so no conversion overflows.
int TruncCoord(double value);

using Triangle = std::array<QPoint, 3>;
using Quad = std::array<QPoint, 4>;

// The dial's centre for a picture of the given size.
QPoint DialCentre(int width, int height);

// Tip at length from the centre along angle; base at tail on the far side.
Triangle NeedleTriangle(QPoint centre, double angle, double length, double tail, double halfAngle);

// Tip at radius along angle, base further out by length, pointing at the centre.
Triangle DialMarkerTriangle(QPoint centre, double angle, double radius, double length,
                            double halfAngle);

// The bar from the bottom of the bar area up to level (1 = topRight.y).
Quad BarPolygon(QPoint bottomLeft, QPoint topRight, double level);

// A triangle right of the bar whose tip points left at level.
Triangle GaugeMarkerTriangle(QPoint bottomLeft, QPoint topRight, double level, double offset,
                             double width, double halfHeight);

}  // namespace corvel
