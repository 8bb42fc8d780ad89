/*
 * Sets up a gauge panel for a humidity-type report field or input. The constructor picks a row
 * from Fields, fixes its unit text and number formats, and translates the row's title. It then
 * widens the panel to fit the title and starts the panel with the row's value source, the
 * limits-only settings rule and the row's keyword. The title must be set before FitWidthToTitle
 * measures it.
 */
#include "display/panels/humidDisplay.h"

#include "display/kit/bgrColour.h"
#include "display/kit/panelLabel.h"

namespace {

const GaugePanelDesign Design{
    {"frmHumidDisplay", "LabelHumidityTitle", "LabelHumidity", "LabelHumidityMin",
     "LabelHumidityMax"},
    "CorvelGaugeHumidity",
    "LabelHumid",
    QSize(24, 14),
    78,
    11.0 / 26.0,
    BgrColour::clGreen,
    BgrColour::clGreen,
    -1e10,
    true,
    "Humidity",
    "80.00%",
    "Min: 70.0%",
    "Max: 90.0%",
};

struct HumidityField {
    const char* keyword;  // also the settings key
    ReportField field;
    const char* unit;
    const char* titleKey;
};
// Any other internal field is RH in every column.
const HumidityField Fields[] = {
    {"RH", ReportField::Humid, "%", "HUMIDITY"},
    {"AH", ReportField::Ah, "g/m3", "ABS_HUMIDITY"},
    {"AIRDENS", ReportField::AirDens, "Kg/m3", "AIR_DENSITY"},
};

// Linear search by exact, case-sensitive keyword. An unknown or empty keyword falls back to the RH
// row, so "rh" or "DEWPT" get the RH unit "%" and the HUMIDITY title.
const HumidityField& FieldFor(const QString& keyword) {
    for (const HumidityField& row : Fields) {
        if (keyword == QLatin1String(row.keyword)) return row;
    }
    return Fields[0];
}

const ScaleRule Scale{{"%03i", true}, {"%.1f"}};

// Limits only: internal ones kept when missing, analog ones back to the range,
// none for digital inputs.
const GaugeSettingsRule Settings{false, true, false, GaugeSettingsRule::Missing::Keep,
                                 GaugeSettingsRule::Missing::Defaults};

}  // namespace

TfrmHumidDisplay::TfrmHumidDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                                   const QString& field, double rangeMin, double rangeMax)
    : TGaugePanel(owner, config, values, field, rangeMin, rangeMax, Design) {
    // An input takes the RH row whatever its field name, so its unit, title and keyword are RH's.
    const HumidityField& row = input_.isInput ? Fields[0] : FieldFor(field);
    UseFixedUnit(QString::fromLatin1(row.unit), "%.1f%s", " %.1f%s", Scale);
    titleLabel->setText(services_.Translate(QString::fromLatin1(row.titleKey)));
    // Runs after the translated title is in place, so the width follows the text actually shown.
    FitWidthToTitle();
    Start(PanelValueSource::For(input_, row.field), Settings, QString::fromLatin1(row.keyword),
          QStringLiteral("RH"));
}

TfrmHumidDisplay::~TfrmHumidDisplay() = default;
