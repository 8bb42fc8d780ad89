#include "display/panels/pressureDisplay.h"

#include "display/kit/bgrColour.h"
#include "display/kit/panelLabel.h"
#include "display/panels/pressureUnits.h"

namespace {

const GaugePanelDesign Design{
    {"frmPressureDisplay", "LabelPressureTitle", "LabelPressure", "LabelPressureMin",
     "LabelPressureMax"},
    "CorvelGaugePressure",
    "LabelPress",
    QSize(34, 14),  // wide enough for "1100" and "1.100"
    110,
    3.0 / 10.0,
    BgrColour::clBlue,
    BgrColour::clBlue,
    -1e10,
    true,
    "Pressure",
    "1013.2hPa",
    "Min: 1000.0hPa",
    "Max: 1020.0hPa",
};

// Report fields keep unit and limits (missing limits keep the current ones);
// analog inputs fall back to their range; digital inputs keep only the unit.
const GaugeSettingsRule Settings{true, true, false, GaugeSettingsRule::Missing::Keep,
                                 GaugeSettingsRule::Missing::Defaults};

}  // namespace

TfrmPressureDisplay::TfrmPressureDisplay(QWidget* owner, TFormConfig* config,
                                         TfrmSensorValues* values, const QString& field,
                                         double rangeMin, double rangeMax)
    : TGaugePanel(owner, config, values, field, rangeMin, rangeMax, Design) {
    const PressureField& row = PressureFieldFor(input_.isInput ? QString() : field);
    // Inputs keep the plain title. The panel widens only for a translated title
    // that would not fit on its two lines.
    titleLabel->setText(services_.Translate(QString::fromLatin1(row.titleKey)));
    FitWidthToTitle();
    UseUnits("PRESS", PressureUnits(), PressureUnitChoice(), 0);
    Start(PanelValueSource::For(input_, row.field), Settings, QString::fromLatin1(row.keyword),
          QStringLiteral("PRESS"));
}

TfrmPressureDisplay::~TfrmPressureDisplay() = default;
