/*
 * Turns a tracker's lowest and highest values into the two MIN/MAX caption strings. The language
 * overload only translates the two words and defers to the string overload.
 */
#include "display/kit/extremesTracker.h"

#include "display/kit/panelText.h"
#include "services/lang.h"

ExtremeLines ExtremeLines::Of(const TLanguage& language, const ExtremesTracker& extremes,
                              const char* format, const QString& unit, bool noDataForm) {
    return Of(language.Translate(QStringLiteral("MIN")), language.Translate(QStringLiteral("MAX")),
              extremes, format, unit, noDataForm);
}

ExtremeLines ExtremeLines::Of(const QString& minWord, const QString& maxWord,
                              const ExtremesTracker& extremes, const char* format,
                              const QString& unit, bool noDataForm) {
    // Under noDataForm, an untouched tracker shows each word with a dash rather than the start
    // values 999999 and -999999.
    if (noDataForm && extremes.Untouched()) {
        return {minWord + QStringLiteral(" -"), maxWord + QStringLiteral(" -")};
    }
    return {minWord + FormatNumberUnit(format, extremes.Min(), unit),
            maxWord + FormatNumberUnit(format, extremes.Max(), unit)};
}
