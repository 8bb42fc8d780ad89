/*
 * Builds the three temperature unit rows for a gauge panel and the default-unit choice. Every
 * row's button has the given size and shares one top edge. Only the C row takes celsiusScale; F
 * and K share otherScale.
 */
#include "display/panels/temperatureUnits.h"

std::vector<GaugeUnit> TemperatureUnits(QSize buttonSize, const std::vector<int>& buttonLefts,
                                        int buttonTop, const ScaleRule& celsiusScale,
                                        const ScaleRule& otherScale) {
    // at() throws std::out_of_range when buttonLefts holds fewer than three entries.
    const auto at = [&](int i) { return QRect(QPoint(buttonLefts.at(i), buttonTop), buttonSize); };
    return {
        {"ButtonTemperatureUnitsC", "°C", at(0), 0, nullptr, "°C", "C", "%.1f%s", " %.1f%s",
         celsiusScale},
        {"ButtonTemperatureUnitsF", "°F", at(1), 2, nullptr, "°F", "F", "%.1f%s", " %.1f%s",
         otherScale},
        {"ButtonTemperatureUnitsK", "°K", at(2), 1, nullptr, "K", "K", "%.1f%s", " %.1f%s",
         otherScale},
    };
}

GaugeUnitChoice TemperatureUnitChoice() { return {{1, 2}, 0, "Default temperature units"}; }
