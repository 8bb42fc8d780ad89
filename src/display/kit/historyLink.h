#pragma once

#include <QString>

#include "config/fieldUnit.h"
#include "display/kit/historyPlotting.h"

class TFormConfig;
class TfrmHistoricPlot;

// The numbers that convert from the unit the value store delivered to the unit
// a panel shows; the identity when there is no configuration model, no value has
// arrived yet or the units file cannot convert between the two.
ConversionFactors FactorsBetween(const TFormConfig* config, const FieldUnit& from,
                                 const FieldUnit& to);

// Opens a panel's history chart: units and conversion, the vertical range (equal
// bounds: automatic), and shows the window without waiting for it.
void OpenHistory(TfrmHistoricPlot* plot, const QString& units, const ConversionFactors& conversion,
                 double yMin, double yMax);
