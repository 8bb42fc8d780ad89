#pragma once

#include <QString>

// Directions in degrees, clockwise from north: the vector mean, the arc that the
// wind has covered since the last reset, and the two ways of reading them.
namespace winddir {

inline constexpr double Pi = 3.141592653589793;

// The direction of the mean vector (mean cosine, mean sine), 0 <= result < 360.
double MeanDirection(double meanCos, double meanSin);

// The covered arc runs clockwise from minValue to maxValue. A direction inside
// it changes nothing; outside it, the nearer end moves out to it (the maximum
// when both ends are as near).
void TrackCircularExtremes(double value, double& minValue, double& maxValue);

// The maritime reading: above 180 shown minus 360, so -180 < result <= 180.
double MaritimeDegrees(double degrees);

// "%.0f°" (or "%.1f°" with one decimal) as C printf gives it, with a leading
// blank for the MIN and MAX lines. A direction that rounds to 360 reads 0.
QString FormatDirection(double degrees, bool oneDecimal, bool leadingBlank);

}  // namespace winddir
