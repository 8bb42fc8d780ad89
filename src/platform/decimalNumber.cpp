/*
 * Parses with the C locale, dot only and group separators refused, after trimming blanks; NaN and
 * infinities are rejected.
 */
#include "platform/decimalNumber.h"

#include <QLocale>
#include <cmath>

std::optional<double> parseDecimal(const QString& text) {
    QLocale c = QLocale::c();
    c.setNumberOptions(QLocale::RejectGroupSeparator);
    bool ok = false;
    const double value = c.toDouble(text.trimmed(), &ok);
    if (!ok || !std::isfinite(value)) return std::nullopt;
    return value;
}
