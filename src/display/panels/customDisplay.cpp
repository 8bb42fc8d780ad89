/*
 * Sets up the gauge panel for a CUSTOM input. The unit is the input's own analog or digital unit
 * text, fixed with no choice, and the value line gets more decimals the smaller the number. The
 * constructor fixes the unit before calling Start with the input's value source.
 */
#include "display/panels/customDisplay.h"

#include "data/sensorValues.h"
#include "display/kit/bgrColour.h"
#include "display/kit/magnitudeFormat.h"
#include "display/kit/panelLabel.h"
#include "display/kit/panelText.h"

namespace {

const GaugePanelDesign Design{
    {"frmCustomDisplay", "LabelCustomTitle", "LabelCustom", "LabelCustomMin", "LabelCustomMax"},
    "CorvelGaugeCustom",
    "LabelCustom",
    QSize(24, 14),
    118,
    33.0 / 118.0,
    89317,  // red 229, green 92, blue 1
    BgrColour::clPurple,
    -1e10,
    true,
    "Custom",
    "0.0000",
    "Min: -",
    "Max: -",
};

const char* const Measurement = "CUSTOM";

const ScaleRule Scale{{"%03i", true}, {"%.1f"}, {"%.2f"}};

// Read by FormatForMagnitude: four decimals on the smallest bound, down to one on the row whose
// bound is 0.0. Each format takes the value, then the unit.
const MagnitudeFormat ValueFormats[] = {
    {1.0, "%.4f%s"},
    {10.0, "%.3f%s"},
    {100.0, "%.2f%s"},
    {0.0, "%.1f%s"},
};

// Analog limits only (missing ones fall back to the input's range); nothing
// for a digital input.
const GaugeSettingsRule Settings{false, false, false, GaugeSettingsRule::Missing::Keep,
                                 GaugeSettingsRule::Missing::Defaults};

QString UnitTextOf(const PanelInput& input, const TfrmSensorValues* values) {
    // With an empty unit the value line shows only the number.
    if (!values || !input.isInput) return {};
    return input.IsDigital() ? values->GetDigitalUnitText(input.inputIndex)
                             : values->GetAnalogUnitText(input.inputIndex);
}

}  // namespace

TfrmCustomDisplay::TfrmCustomDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                                     const QString& field, double rangeMin, double rangeMax)
    : TGaugePanel(owner, config, values, field, rangeMin, rangeMax, Design) {
    UseFixedUnit(UnitTextOf(input_, values), "%.1f%s", " %.1f%s", Scale);
    // Only inputs get this panel; there is no report keyword of its own.
    Start(PanelValueSource::For(input_, ReportField::Temp), Settings,
          QString::fromLatin1(Measurement), QString::fromLatin1(Measurement));
}

TfrmCustomDisplay::~TfrmCustomDisplay() = default;

QString TfrmCustomDisplay::ValueTextFor(double value, const QString& unit) {
    // The unit reaches snprintf as UTF-8 bytes, so a symbol such as ° comes back intact through
    // fromUtf8.
    return FormatNumberUnit(FormatForMagnitude(value, ValueFormats), value, unit);
}

QString TfrmCustomDisplay::ValueText() const { return ValueTextFor(Value(), unitSymbol_); }
