#pragma once

#include <vector>

#include "display/kit/gaugePanel.h"

// The three temperature units by position in "TEMP", as the temperature and
// dew-point panels offer them (table order C, F, K; limits kept in C, row 0).
// celsiusScale is the C button's scale rule, otherScale that of F and K.
std::vector<GaugeUnit> TemperatureUnits(QSize buttonSize, const std::vector<int>& buttonLefts,
                                        int buttonTop, const ScaleRule& celsiusScale,
                                        const ScaleRule& otherScale);
// "F" and "K" select their unit; anything else is the default C, with the debug line.
GaugeUnitChoice TemperatureUnitChoice();
