/*
 * Pure functions for the dial needle and the gauge bar: each step applies a damped spring towards
 * the target, and the geometry helpers turn positions into integer polygon corners. Callers pass
 * the motion state in and keep what is returned, one call per refresh tick; nothing is stored
 * here. Angles run clockwise from 12 o'clock, so x grows with sin, and y, which grows downward on
 * screen, shrinks with cos.
 */
#include "widgets/corvelMotion.h"

#include <cmath>

namespace corvel {

namespace {
// Far inside int's range, so the cast after clamping is defined.
constexpr double CoordLimit = 1.0e6;
}

double FoldAngleError(double err) {
    // A single fold brings errors in (-3pi, 3pi) into [-pi, pi]: target 0.1 from position 6.2
    // gives -6.1, folded to about 0.18, so the needle moves forward past 2pi.
    if (err > Pi) return err - TwoPi;
    if (err < -Pi) return err + TwoPi;
    return err;
}

DialMotion DialStep(DialMotion motion, double target, double mass, double damping, bool wrap) {
    double err = target - motion.position;
    if (wrap) err = FoldAngleError(err);
    // Uses the error before this step moves the needle: a pull of err less a drag of damping times
    // velocity, over mass. With mass 10, damping 2, err 1 and velocity 0, velocity gains 0.1.
    const double acc = (err - damping * motion.velocity) / mass;
    // Moves by the old velocity and the new acceleration applies on the next step, so the first
    // step from rest does not move.
    motion.position += motion.velocity;
    // One wrap per step keeps position in [0, 2pi) while each step moves less than 2pi.
    if (motion.position >= TwoPi) {
        motion.position -= TwoPi;
    } else if (motion.position < 0.0) {
        motion.position += TwoPi;
    }
    // Without wrap a needle run below zero lands near 2pi: restart it at rest.
    if (!wrap && motion.position > NoWrapLimit) {
        motion.position = 0.0;
        motion.velocity = 0.0;
    }
    motion.velocity += acc;
    return motion;
}

GaugeMotion GaugeStep(GaugeMotion motion, double target, double mass, double damping) {
    // The same step without wrapping; level is not clamped, so an overshoot past 0 or 1 is
    // returned as is.
    const double err = target - motion.level;
    const double acc = (err - damping * motion.velocity) / mass;
    motion.level += motion.velocity;
    motion.velocity += acc;
    return motion;
}

int TruncCoord(double value) {
    // NaN and infinities become 0; finite values are clamped to plus or minus 1e6, then truncated
    // toward zero, so -2.7 gives -2.
    if (!std::isfinite(value)) return 0;
    if (value > CoordLimit) value = CoordLimit;
    if (value < -CoordLimit) value = -CoordLimit;
    return static_cast<int>(value);
}

// Integer halves: a 101x101 picture has its centre at (50, 50).
QPoint DialCentre(int width, int height) { return QPoint(width / 2, height / 2); }

Triangle NeedleTriangle(QPoint centre, double angle, double length, double tail, double halfAngle) {
    const double cx = centre.x();
    const double cy = centre.y();
    // The base corners sit tail away on the opposite side of the centre, turned by plus and minus
    // halfAngle.
    return {QPoint(TruncCoord(cx + std::sin(angle) * length),
                   TruncCoord(cy - std::cos(angle) * length)),
            QPoint(TruncCoord(cx - std::sin(angle + halfAngle) * tail),
                   TruncCoord(cy + std::cos(angle + halfAngle) * tail)),
            QPoint(TruncCoord(cx - std::sin(angle - halfAngle) * tail),
                   TruncCoord(cy + std::cos(angle - halfAngle) * tail))};
}

Triangle DialMarkerTriangle(QPoint centre, double angle, double radius, double length,
                            double halfAngle) {
    const double cx = centre.x();
    const double cy = centre.y();
    // Both base corners lie at radius plus length, either side of angle by halfAngle, so the tip
    // at radius points inward.
    const double outer = radius + length;
    return {QPoint(TruncCoord(cx + std::sin(angle) * radius),
                   TruncCoord(cy - std::cos(angle) * radius)),
            QPoint(TruncCoord(cx + std::sin(angle + halfAngle) * outer),
                   TruncCoord(cy - std::cos(angle + halfAngle) * outer)),
            QPoint(TruncCoord(cx + std::sin(angle - halfAngle) * outer),
                   TruncCoord(cy - std::cos(angle - halfAngle) * outer))};
}

Quad BarPolygon(QPoint bottomLeft, QPoint topRight, double level) {
    // Bottom y 200, top y 100 and level 0.25 give h 25 and a top edge at 175.
    const double h = static_cast<double>(bottomLeft.y() - topRight.y()) * level;
    const int top = TruncCoord(bottomLeft.y() - h);
    return {QPoint(bottomLeft.x(), bottomLeft.y()), QPoint(topRight.x(), bottomLeft.y()),
            QPoint(topRight.x(), top), QPoint(bottomLeft.x(), top)};
}

Triangle GaugeMarkerTriangle(QPoint bottomLeft, QPoint topRight, double level, double offset,
                             double width, double halfHeight) {
    const double y = bottomLeft.y() - static_cast<double>(bottomLeft.y() - topRight.y()) * level;
    // The tip lies offset pixels right of the bar area; the base is width further right,
    // halfHeight above and below the level's y.
    const double tipX = topRight.x() + offset;
    const double baseX = tipX + width;
    return {QPoint(TruncCoord(tipX), TruncCoord(y)),
            QPoint(TruncCoord(baseX), TruncCoord(y - halfHeight)),
            QPoint(TruncCoord(baseX), TruncCoord(y + halfHeight))};
}

}  // namespace corvel
