/*
 * Connects a panel to its history chart. FactorsBetween asks the configuration model for the four
 * conversion numbers, and OpenHistory passes them, with the unit text and the vertical range, to
 * the chart and shows it.
 */
#include "display/kit/historyLink.h"

#include "config/config.h"
#include "display/kit/historicPlot.h"

ConversionFactors FactorsBetween(const TFormConfig* config, const FieldUnit& from,
                                 const FieldUnit& to) {
    ConversionFactors factors;
    if (!config || from.measurement.isEmpty()) return factors;
    ConversionFactors read;
    // Only a zero return is taken as success; on any other return the identity factors stand, so
    // partly filled results are never used.
    if (config->GetConversionFactors(from, to, read.fromOffset, read.fromFactor, read.toOffset,
                                     read.toFactor) == 0) {
        factors = read;
    }
    return factors;
}

void OpenHistory(TfrmHistoricPlot* plot, const QString& units, const ConversionFactors& conversion,
                 double yMin, double yMax) {
    if (!plot) return;
    plot->SetConversion(units, conversion.fromOffset, conversion.fromFactor, conversion.toOffset,
                        conversion.toFactor);
    plot->SetYRange(yMin, yMax);
    plot->show();
    plot->raise();
}
