/*
 * Formats numbers through C's snprintf and returns them as QStrings with a '.' decimal point, plus
 * a helper that rounds halves away from zero.
 */
#include "display/panelText.h"

#include <clocale>
#include <cmath>
#include <cstdio>
#include <string>

namespace {
// C's own printf: Qt's formatter rounds exact binary ties (-2.25 with "%.1f")
// away from zero where C rounds them to even.
template <typename... Args>
QString cFormat(const char* format, Args... args) {
    char buffer[128];
    const int n = std::snprintf(buffer, sizeof buffer, format, args...);
    if (n < 0) return {};
    std::string text;
    // snprintf returns the full length even when it truncates, so longer text is formatted again
    // into n+1 bytes and the terminator trimmed: n = 200 resizes to 201, then back to 200.
    if (static_cast<std::size_t>(n) < sizeof buffer) {
        text.assign(buffer, static_cast<std::size_t>(n));
    } else {
        text.resize(static_cast<std::size_t>(n) + 1);
        std::snprintf(text.data(), text.size(), format, args...);
        text.resize(static_cast<std::size_t>(n));
    }
    // '.' whatever the user's locale.
    const char* point = std::localeconv()->decimal_point;
    // Only a single-character point is swapped; a multi-byte one is left as it is.
    if (point && point[0] != '.' && point[0] != '\0' && point[1] == '\0') {
        for (char& c : text) {
            if (c == point[0]) c = '.';
        }
    }
    return QString::fromUtf8(text);
}
}  // namespace

QString FormatNumber(const char* format, double value) { return cFormat(format, value); }

QString FormatNumberUnit(const char* format, double value, const QString& unit) {
    const QByteArray utf8 = unit.toUtf8();
    return cFormat(format, value, utf8.constData());
}

QString FormatInteger(const char* format, int value) { return cFormat(format, value); }

int RoundHalfAway(double value) {
    // 2.5 gives trunc(3.0) = 3 and -2.5 gives -3; 0 takes the second branch, and trunc(-0.5) = 0.
    return static_cast<int>(value > 0 ? std::trunc(value + 0.5) : std::trunc(value - 0.5));
}
