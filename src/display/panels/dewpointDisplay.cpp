/*
 * Makes a dew point gauge panel that reads the DEWPOINT report keyword. It uses the temperature
 * unit buttons under the TEMP key and keeps its settings under its own DEWPOINT entry.
 */
#include "display/panels/dewpointDisplay.h"

#include "display/kit/bgrColour.h"
#include "display/kit/panelLabel.h"
#include "display/panels/temperatureUnits.h"

namespace {

const GaugePanelDesign Design{
    {"frmDewpointDisplay", "LabelTempTitle", "LabelTemperature", "LabelTempMin", "LabelTempMax"},
    "CorvelGaugeTemperature",
    "LabelTemp",
    QSize(18, 14),
    88,
    3.0 / 8.0,
    BgrColour::clRed,
    BgrColour::clRed,
    -1e10,
    true,
    "Dewpoint",
    "20.00°C",
    "Min: 0.00°C",
    "Max: 20.00°C",
};

// Whole-number and one-decimal scale text; the same rule is passed twice to TemperatureUnits.
const ScaleRule Scale{{"%02.0f"}, {"%.1f"}};

// Unit and limits under "DEWPOINT"; missing limits go back to the range.
const GaugeSettingsRule Settings{true, true, false, GaugeSettingsRule::Missing::Defaults,
                                 GaugeSettingsRule::Missing::Defaults};

}  // namespace

TfrmDewpointDisplay::TfrmDewpointDisplay(QWidget* owner, TFormConfig* config,
                                         TfrmSensorValues* values, const QString& field,
                                         double rangeMin, double rangeMax)
    : TGaugePanel(owner, config, values, field, rangeMin, rangeMax, Design) {
    // Never an input panel, whatever the field.
    input_ = PanelInput{};
    // Replaces the design's English title with the translated one.
    titleLabel->setText(services_.Translate(QStringLiteral("DEW_POINT")));
    UseUnits("TEMP", TemperatureUnits(QSize(23, 18), {8, 37, 66}, 8, Scale, Scale),
             TemperatureUnitChoice(), 0);
    // Start runs after input_ has been cleared, so a field that parses as an input still reads the
    // DEWPOINT keyword.
    Start(PanelValueSource::Keyword(ReportField::Dewpoint), Settings, QStringLiteral("DEWPOINT"),
          QStringLiteral("TEMP"));
}

TfrmDewpointDisplay::~TfrmDewpointDisplay() = default;
