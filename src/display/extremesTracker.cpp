/*
 * Builds the translated MIN and MAX lines for a tracker: with noDataForm and an untouched tracker
 * both end in a dash; otherwise each carries its formatted value and unit.
 */
#include "display/extremesTracker.h"

#include "app/lang.h"
#include "display/panelText.h"

ExtremeLines ExtremeLines::Of(const TLanguage& language, const ExtremesTracker& extremes,
                              const char* format, const QString& unit, bool noDataForm) {
    const QString minWord = language.Translate(QStringLiteral("MIN"));
    const QString maxWord = language.Translate(QStringLiteral("MAX"));
    if (noDataForm && extremes.Untouched()) {
        return {minWord + QStringLiteral(" -"), maxWord + QStringLiteral(" -")};
    }
    return {minWord + FormatNumberUnit(format, extremes.Min(), unit),
            maxWord + FormatNumberUnit(format, extremes.Max(), unit)};
}
