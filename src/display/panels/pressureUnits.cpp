/*
 * Holds the pressure panel's unit table, its default unit choice and its report-field lookup.
 * PressureUnits builds the five rows afresh on each call. Each row has its button rectangle, its
 * fixed position in PRESS, its unit text and its value and MIN/MAX formats. hPa, mbar, mmHg and
 * inHg share one scale rule, and BAR has its own three-decimal one.
 */
#include "display/panels/pressureUnits.h"

namespace {

// Three rows of buttons in the button area: hPa and mbar, mmHg and inHg, BAR.
const QSize ButtonSize(48, 17);
// The right column starts at 9 + 48 + 4 = 61. The rows are 19 apart, which is a 17-high button
// plus 2.
const QRect Row1Left(QPoint(9, 2), ButtonSize);
const QRect Row1Right(QPoint(61, 2), ButtonSize);
const QRect Row2Left(QPoint(9, 21), ButtonSize);
const QRect Row2Right(QPoint(61, 21), ButtonSize);
const QRect Row3(QPoint(9, 40), QSize(48, 18));

const ScaleRule WholeScale{{"%03.0f"}, {"%.1f"}};
const ScaleRule BarScale{{"%1.03f"}, {"%.3f"}};

const PressureField Fields[] = {
    {"PRESS", ReportField::Press, "PRESSURE"},
    {"PASL", ReportField::Pasl, "PRESS_AT_SEA_LEVEL"},
    {"PQNH", ReportField::Pqnh, "PRESS_AT_SEA_LEVEL"},
    {"PSTN", ReportField::Pstn, "PRESS_AT_STATION"},
};

}  // namespace

std::vector<GaugeUnit> PressureUnits() {
    return {
        {"ButtonPressureUnitsHPa", "hPa", Row1Left, 0, nullptr, "hPa", "hPa", "%.1f%s", " %.1f%s",
         WholeScale},
        {"ButtonPressureUnitsMB", "mbar", Row1Right, 1, nullptr, "mbar", "mbar", "%.1f%s",
         " %.1f%s", WholeScale},
        {"ButtonPressureUnitsMMHG", "mmHg", Row2Left, 2, nullptr, "mmHg", "mmHg", "%.2f%s",
         " %.2f%s", WholeScale},
        {"ButtonPressureUnitsINHG", "inHg", Row2Right, 3, nullptr, "inHg", "inHg", "%.3f%s",
         " %.3f%s", WholeScale},
        {"ButtonPressureUnitsBAR", "BAR", Row3, 4, nullptr, "BAR", "BAR", "%1.4f%s", " %1.4f%s",
         BarScale},
    };
}

GaugeUnitChoice PressureUnitChoice() { return {{1, 2, 3, 4}, 0, "Default pressure units"}; }

// Exact, case-sensitive match. The empty keyword that inputs pass falls through to PRESS.
const PressureField& PressureFieldFor(const QString& keyword) {
    for (const PressureField& row : Fields) {
        if (keyword == QLatin1String(row.keyword)) return row;
    }
    return Fields[0];
}
