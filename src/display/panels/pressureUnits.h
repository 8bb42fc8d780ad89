#pragma once

#include <QString>
#include <vector>

#include "config/reportFields.h"
#include "display/kit/gaugePanel.h"

// The five pressure units by fixed position in "PRESS" (hPa 0, mbar 1, mmHg 2,
// inHg 3, BAR 4); the unit text is both what follows the numbers and what the
// settings keep. Limits are held in hPa, row 0.
std::vector<GaugeUnit> PressureUnits();
// "mbar", "mmHg", "inHg" and "BAR" select their unit, compared exactly; anything
// else, "hPa" included, is hPa with the debug line.
GaugeUnitChoice PressureUnitChoice();

// A pressure report field: its value, its title and its own settings entry.
struct PressureField {
    const char* keyword;  // also the settings key
    ReportField field;
    const char* titleKey;
};
// The row of a report keyword; any keyword that is not PASL, PQNH or PSTN is PRESS.
const PressureField& PressureFieldFor(const QString& keyword);
