/*
 * Thin wrappers that format numbers through CFormat, plus the half-away rounding used for integer
 * scale labels.
 */
#include "display/kit/panelText.h"

#include <cmath>

#include "platform/cFormat.h"

QString FormatNumber(const char* format, double value) { return CFormat(format, value); }

QString FormatNumberUnit(const char* format, double value, const QString& unit) {
    // The unit goes in as UTF-8 bytes for the %s placeholder; utf8 lives until CFormat returns, so
    // its data pointer stays valid for the call.
    const QByteArray utf8 = unit.toUtf8();
    return CFormat(format, value, utf8.constData());
}

QString FormatInteger(const char* format, int value) { return CFormat(format, value); }

int RoundHalfAway(double value) {
    // Examples: 2.5 gives 3, -2.5 gives -3, and 0 takes the second branch, giving 0.
    return static_cast<int>(value > 0 ? std::trunc(value + 0.5) : std::trunc(value - 0.5));
}
