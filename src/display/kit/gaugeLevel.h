#pragma once

#include <cmath>

// A value's bar level between the gauge limits, 0 (empty) to 1 (full); equal
// limits (within 1e-6) give a full bar.
inline double GaugeLevel(double value, double gaugeMin, double gaugeMax) {
    const double span = gaugeMax - gaugeMin;
    if (std::fabs(span) < 1e-6) return 1.0;
    const double level = (value - gaugeMin) / span;
    if (level < 0.0) return 0.0;
    if (level > 1.0) return 1.0;
    return level;
}
