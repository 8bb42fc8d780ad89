#include "display/panels/solarDisplay.h"

#include "display/kit/bgrColour.h"
#include "display/kit/panelLabel.h"

namespace {

// The gauge's colour: red 212, green 165, blue 2.
constexpr std::uint32_t SolarGaugeColour = 173524;

const GaugePanelDesign Design{
    {"frmSolarDisplay", "LabelSolarTitle", "LabelSolar", "LabelSolarMin", "LabelSolarMax"},
    "CorvelGaugeSolar",
    "LabelSolar",
    QSize(30, 14),  // wide enough for "1400"
    170,
    33.0 / 112.0,
    SolarGaugeColour,
    BgrColour::clYellow,
    -1e10,
    true,
    "Solar",
    "1000.0W/m2",
    "Min: 700.0W/m2",
    "Max: 1080.0W/m2",
};

const char* const SolarUnit = "W/m²";
const ScaleRule Scale{{"%03i", true}, {"%.1f"}};

// Limits only: SOLARRAD's kept when missing, analog ones back to the range,
// none for digital inputs.
const GaugeSettingsRule Settings{false, true, false, GaugeSettingsRule::Missing::Keep,
                                 GaugeSettingsRule::Missing::Defaults};

}  // namespace

TfrmSolarDisplay::TfrmSolarDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                                   const QString& field, double rangeMin, double rangeMax)
    : TGaugePanel(owner, config, values, field, rangeMin, rangeMax, Design) {
    UseFixedUnit(QString::fromUtf8(SolarUnit), "%.0f%s", " %.0f%s", Scale);
    // Any internal field is SOLARRAD; inputs keep the design title.
    if (!input_.isInput)
        titleLabel->setText(services_.Translate(QStringLiteral("SOLAR_RADIATION")));
    if (!input_.isAnalog) HideGauge();
    Start(PanelValueSource::For(input_, ReportField::SolarRad), Settings,
          QStringLiteral("SOLARRAD"), QStringLiteral("SOLAR"));
}

TfrmSolarDisplay::~TfrmSolarDisplay() = default;
