/*
 * Turns raw status texts into the form the status panel shows. Reshape dispatches on the keyword
 * to the GPS location, GPS status or time reshaper, and passes every other text through unchanged.
 */
#include "display/panels/statusText.h"

#include <QRegularExpression>
#include <QStringList>
#include <optional>

#include "platform/cFormat.h"
#include "platform/decimalNumber.h"

namespace StatusText {

QString GpsLocation(const QString& text) {
    if (!text.contains(QLatin1Char(':'))) return {};
    const QStringList parts = text.split(QLatin1Char(':'));
    // A wrong part count, or any part that is not a number, returns the input untouched.
    if (parts.size() != 3) return text;
    const std::optional<double> latitude = parseDecimal(parts[0]);
    const std::optional<double> longitude = parseDecimal(parts[1]);
    const std::optional<double> altitude = parseDecimal(parts[2]);
    if (!latitude || !longitude || !altitude) return text;
    return CFormat("%.6f\u00B0lat\n%.6f\u00B0lon\n%.1fm", *latitude, *longitude, *altitude);
}

QString GpsStatus(const QString& text) {
    // Anchored, with one to four hex digits, so toUInt cannot fail and the value never exceeds
    // 0xFFFF.
    static const QRegularExpression hexWord(QStringLiteral("^[0-9A-Fa-f]{1,4}$"));
    const QString word = text.trimmed();
    if (!hexWord.match(word).hasMatch()) return text;
    const unsigned status = word.toUInt(nullptr, 16);
    if (status == 0xFFFF) return QStringLiteral("Powercycling");
    const unsigned satellites = status & 0x1F;
    // Example: "0305" gives 0x305 & 0x1F = 5 satellites and 0x305 & 0x0700 = 0x300, so the text
    // reads Sats:5 and Fix:Yes.
    const bool fix = (status & 0x0700) != 0;
    return QStringLiteral("Sats:%1\nFix:%2")
        .arg(satellites)
        .arg(fix ? QStringLiteral("Yes") : QStringLiteral("No"));
}

QString TimeOnTwoLines(const QString& text) {
    QString shown = text;
    const qsizetype t = shown.indexOf(QLatin1Char('T'));
    // Only the first T is replaced; a text without one comes back unchanged.
    if (t >= 0) shown[t] = QLatin1Char('\n');
    return shown;
}

QString Reshape(const QString& keyword, const QString& text) {
    if (keyword == QLatin1String("GPSLOCATION")) return GpsLocation(text);
    if (keyword == QLatin1String("GPSSTATUS")) return GpsStatus(text);
    if (keyword == QLatin1String("TIME")) return TimeOnTwoLines(text);
    return text;
}

}  // namespace StatusText
