/*
 * Circular arithmetic on directions: the mean of averaged vector components, an extremes tracker
 * that widens a clockwise arc, a signed maritime reading and text that folds 360 to 0. Clockwise
 * measures every arc, so wrap-around at north needs no special case.
 */
#include "display/panels/windDirection.h"

#include <cmath>

#include "platform/cFormat.h"

namespace winddir {

namespace {
// Degrees clockwise from a to b, 0 <= result < 360.
double Clockwise(double a, double b) {
    double d = std::fmod(b - a, 360.0);
    if (d < 0.0) d += 360.0;
    // A tiny negative remainder plus 360 can round to exactly 360.0, which is folded back to 0.
    return d >= 360.0 ? 0.0 : d;
}
}  // namespace

double MeanDirection(double meanCos, double meanSin) {
    double a = std::atan2(meanSin, meanCos) * (1.0 / Pi) * 180.0;
    if (a < 0.0) a += 360.0;
    // A mean a hair west of north lands on 360 after the fold.
    if (a >= 360.0) a -= 360.0;
    return a;
}

void TrackCircularExtremes(double value, double& minValue, double& maxValue) {
    if (!std::isfinite(value)) return;
    const double arc = Clockwise(minValue, maxValue);
    // Example: min 350 and max 20 give an arc of 30; a value of 10 lies 20 clockwise of the min,
    // inside the arc, so nothing moves.
    if (Clockwise(minValue, value) <= arc) return;
    const double beyondMax = Clockwise(maxValue, value);
    const double beforeMin = Clockwise(value, minValue);
    // Example: min 350, max 20, value 40 lies 20 past the max but 310 before the min, so the max
    // moves to 40.
    if (beyondMax <= beforeMin) {
        maxValue = value;
    } else {
        minValue = value;
    }
}

double MaritimeDegrees(double degrees) { return degrees > 180.0 ? degrees - 360.0 : degrees; }

QString FormatDirection(double degrees, bool oneDecimal, bool leadingBlank) {
    const char* format = oneDecimal ? (leadingBlank ? " %.1f\u00B0" : "%.1f\u00B0")
                                    : (leadingBlank ? " %.0f\u00B0" : "%.0f\u00B0");
    QString text = CFormat(format, degrees);
    if (text == CFormat(format, 360.0)) text = CFormat(format, 0.0);
    return text;
}

}  // namespace winddir
