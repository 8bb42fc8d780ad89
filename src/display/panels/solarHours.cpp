/*
 * Text panel for sunshine hours. UpdateData reads the value into value_ and reports the outcome to
 * the base. UpdateDisplay shows it with two decimals and an "h", and translates the title again on
 * each refresh. The chart is attached once in the constructor with the design caption.
 */
#include "display/panels/solarHours.h"

#include "data/sensorValues.h"
#include "display/kit/bgrColour.h"
#include "display/kit/panelLabel.h"
#include "display/kit/panelText.h"
#include "link/resultCodes.h"

namespace {
const TextPanelDesign Design{{"frmSolarHours", "LabelSolarHoursTitle", "LabelSolarHours"},
                             "Sunshine Hours",
                             "1.2h",
                             118,
                             11.0 / 26.0};
const TextPanelChart Chart{BgrColour::clGreen, -1e10, "h", 0.0, 24.0, true};
}  // namespace

TfrmSolarHours::TfrmSolarHours(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                               const QString& field, double, double)
    : TTextPanel(owner, config, values, field, Design) {
    // The chart keeps the design caption; the label follows the language.
    AttachChart(Chart, titleLabel->text());
}

TfrmSolarHours::~TfrmSolarHours() = default;

void TfrmSolarHours::UpdateData() {
    const TfrmSensorValues* values = Services().values;
    // A missing values object fails the same way as a result other than ERR_NONE.
    if (!values || values->GetSolarHours(value_) != ERR_NONE) {
        ReadFailed();
        return;
    }
    ReadSucceeded();
}

void TfrmSolarHours::UpdateDisplay(bool) {
    const TfrmSensorValues* values = Services().values;
    // 1.234 shows as "1.23h". The second argument is false without a values object or when
    // sunshine hours are absent.
    ShowValue(FormatNumber("%.2fh", value_), values && values->IsSolarHoursPresent());
    // Set on every redraw, so a language change reaches the title without rebuilding the panel.
    titleLabel->setText(Translate("SUNSHINE_HOURS"));
}
