/*
 * Picks a format by absolute value: rows are scanned in order, the last row is never compared and
 * catches the rest, and no rows at all give "%g".
 */
#include "display/kit/magnitudeFormat.h"

#include <cmath>

const char* FormatForMagnitude(double value, std::span<const MagnitudeFormat> rows) {
    if (rows.empty()) return "%g";
    const double magnitude = std::fabs(value);
    for (std::size_t i = 0; i + 1 < rows.size(); ++i) {
        if (magnitude < rows[i].below) return rows[i].format;
    }
    return rows.back().format;
}
