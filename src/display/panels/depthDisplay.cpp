#include "display/panels/depthDisplay.h"

#include "display/kit/bgrColour.h"
#include "display/kit/panelLabel.h"

namespace {

const GaugePanelDesign Design{
    {"frmDepthDisplay", "LabelDepthTitle", "LabelDepth", "LabelDepthMin", "LabelDepthMax"},
    "CorvelGaugeDepth",
    "LabelDepth",
    QSize(40, 14),  // wide enough for "5000.0": millimetres keep a decimal
    110,
    3.0 / 10.0,
    13369934,  // red 78, green 2, blue 204
    BgrColour::clMaroon,
    -1e10,
    true,
    "Depth",
    "0.00mm",
    "Min: -",
    "Max: -",
};

const char* const Measurement = "DEPTH";

const ScaleRule OneDecimal{{"%03.1f"}};
const ScaleRule TwoDecimals{{"%03.2f"}};

// Two rows of buttons: mm and ft, then metres and in.
std::vector<GaugeUnit> DepthUnits() {
    return {
        {"ButtonDepthUnitsMM", "mm", QRect(0, 4, 47, 18), -1, "MM", "mm", "mm", "%.2f%s", " %.2f%s",
         OneDecimal},
        {"ButtonDepthUnitsFT", "ft", QRect(51, 4, 47, 18), -1, "FT", "ft", "ft", "%.1f%s",
         " %.1f%s", OneDecimal},
        {"ButtonDepthUnitsMT", "metres", QRect(0, 26, 47, 18), -1, "MT", "m", "m", "%.3f%s",
         " %.3f%s", TwoDecimals},
        {"ButtonDepthUnitsIN", "in", QRect(51, 26, 47, 18), -1, "IN", "in", "in", "%.3f%s",
         " %.3f%s", OneDecimal},
    };
}
// mm, in and m as saved; anything else, "ft" included, is feet.
const GaugeUnitChoice UnitChoice{{0, 3, 2}, 1, "Default depth units"};

// Units for every input; limits (in mm) for analog inputs, back to the range
// when none are saved.
const GaugeSettingsRule Settings{true, false, false, GaugeSettingsRule::Missing::Keep,
                                 GaugeSettingsRule::Missing::Defaults};

}  // namespace

TfrmDepthDisplay::TfrmDepthDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                                   const QString& field, double rangeMin, double rangeMax)
    : TGaugePanel(owner, config, values, field, rangeMin, rangeMax, Design) {
    UseUnits(Measurement, DepthUnits(), UnitChoice, 0);
    // Only inputs get this panel; there is no report keyword of its own.
    Start(PanelValueSource::For(input_, ReportField::Temp), Settings,
          QString::fromLatin1(Measurement), QString::fromLatin1(Measurement));
}

TfrmDepthDisplay::~TfrmDepthDisplay() = default;
