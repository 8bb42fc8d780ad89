/*
 * Maps wind speeds to needle angles on the three-part dial scale, keeps the gust as the
 * largest-magnitude value seen, and looks up and formats rows of SpeedUnits.
 */
#include "display/kit/speedDialScale.h"

#include <cmath>

#include "platform/cFormat.h"

namespace speeddial {

double NeedleAngle(double v, double fullScale) {
    const double t = fullScale * (1.0 / 3.0);
    const double t2 = 2.0 * t;
    // NaN, infinities and negatives all read as 0.
    if (!std::isfinite(v) || v < 0.0) v = 0.0;
    if (v > fullScale) v = fullScale;
    // Example at full scale 60: t = 20; v 10 gives pi/2, v 30 gives 1.25 pi, v 50 gives 1.625 pi
    // and v 60 gives 1.75 pi.
    if (v <= t) return v / t * Pi;
    if (v <= t2) return (v - t) / t * (Pi / 2.0) + Pi;
    return (v - t2) / t * (Pi / 4.0) + ThreeHalvesPi;
}

double TrackGust(double gust, double received) {
    // On equal magnitudes the earlier gust is kept.
    return std::fabs(received) > std::fabs(gust) ? received : gust;
}

const SpeedUnit& SavedSpeedUnit(const QString& unitsText, bool& isDefault) {
    // The search starts at row 1, so a saved "m/s" also ends below and comes back as row 0 with
    // isDefault set.
    for (std::size_t i = 1; i < SpeedUnits.size(); ++i) {
        if (unitsText == QLatin1String(SpeedUnits[i].unitsText)) {
            isDefault = false;
            return SpeedUnits[i];
        }
    }
    isDefault = true;
    return SpeedUnits[0];
}

QString FormatSpeed(const SpeedUnit& unit, double value) {
    return CFormat(unit.valueFormat, value, unit.unitsText);
}

QString FormatSpeedLine(const SpeedUnit& unit, double value) {
    return CFormat(unit.lineFormat, value, unit.unitsText);
}

}  // namespace speeddial
