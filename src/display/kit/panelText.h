#pragma once

#include <QString>

// Number texts of the panels, exactly as C's printf gives them ('.' always,
// whatever the locale). Formats come from the panels' own tables.

// A format with one number placeholder, e.g. "%.1f" or "%.0fW/m²".
QString FormatNumber(const char* format, double value);
// A format with a number and then a text placeholder, e.g. "%.1f%s" or " %.1f%s".
QString FormatNumberUnit(const char* format, double value, const QString& unit);
// A format with one int placeholder, e.g. "%03i".
QString FormatInteger(const char* format, int value);
// Rounds half away from zero: trunc(x + 0.5) above 0, else trunc(x - 0.5).
int RoundHalfAway(double value);
