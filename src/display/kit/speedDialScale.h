#pragma once

#include <QString>
#include <array>

// The wind-speed dial's scale and its unit table. The first third of full scale
// takes half a turn, the second a quarter and the last an eighth, so full scale
// lies at 7/4 pi; angles are radians clockwise from the dial's zero.
namespace speeddial {

inline constexpr double Pi = 3.141592653589793;
inline constexpr double ThreeHalvesPi = 4.71238898038469;
// The dial's offset: zero points straight down. Not quite pi, as the dial was set up.
inline constexpr double AngleOffset = 3.1415;

// Needle angle of v (shown unit). Values beyond full scale stay at full scale,
// so strong wind never drives the needle past the point where the dial restarts
// it at zero; values below zero stay at zero.
double NeedleAngle(double v, double fullScale);

// The gust after one more received value: the value of largest magnitude, sign kept.
double TrackGust(double gust, double received);

// One unit button of the panel: measurement SPEED at position, its full scale,
// the value format and the MIN/MAX/GUST line format (number, then unitsText).
struct SpeedUnit {
    const char* buttonName;
    const char* caption;
    const char* unitsText;
    int position;
    double fullScale;
    const char* faceName;
    const char* valueFormat;
    const char* lineFormat;
};

inline constexpr std::array<SpeedUnit, 5> SpeedUnits{{
    {"ButtonChangeDialWindSpeedMs", "m/s", "m/s", 0, 60.0, "ImageDialWindSpeedMs", "%.2f%s",
     " %.2f%s"},
    {"ButtonChangeDialWindSpeedKts", "kts", "kts", 1, 120.0, "ImageDialWindSpeedKnots", "%.2f%s",
     " %.2f%s"},
    {"ButtonChangeDialWindSpeedMph", "mph", "mph", 2, 150.0, "ImageDialWindSpeedMph", "%.2f%s",
     " %.2f%s"},
    {"ButtonChangeDialWindSpeedKph", "kph", "kph", 3, 240.0, "ImageDialWindSpeedKph", "%.2f%s",
     " %.2f%s"},
    {"ButtonChangeDialWindSpeedFpm", "fpm", "ft/min", 4, 12000.0, "ImageDialWindSpeedFpm", "%.0f%s",
     " %.0f%s"},
}};

// The row whose unitsText a saved setting names; m/s (row 0) for any other text,
// with isDefault set so the caller can say so.
const SpeedUnit& SavedSpeedUnit(const QString& unitsText, bool& isDefault);

// "%.2f%s" of value and the unit's text, as C printf gives it.
QString FormatSpeed(const SpeedUnit& unit, double value);
// " %.2f%s" likewise, for the MIN, MAX and GUST lines.
QString FormatSpeedLine(const SpeedUnit& unit, double value);

}  // namespace speeddial
