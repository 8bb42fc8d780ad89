/*
 * Text panel for the precipitation status. UpdateData reads the yes/no flag into precipYes_ and
 * reports success or failure to the base. UpdateDisplay shows the translated YES or NO, and the
 * chart attached in the constructor samples 1 or 0 from the same flag.
 */
#include "display/panels/precipStatusDisplay.h"

#include "data/sensorValues.h"
#include "display/kit/bgrColour.h"
#include "display/kit/panelLabel.h"
#include "link/resultCodes.h"

namespace {
const TextPanelDesign Design{{"frmPrecipStatusDisplay", "laTitle", "laPrecipStatus"},
                             "Precip Status",
                             "No",
                             88,
                             11.0 / 26.0};
const TextPanelChart Chart{BgrColour::clGreen, 0.0, "-", 0.0, 0.0, false};
}  // namespace

TfrmPrecipStatusDisplay::TfrmPrecipStatusDisplay(QWidget* owner, TFormConfig* config,
                                                 TfrmSensorValues* values, const QString& field,
                                                 double, double)
    : TTextPanel(owner, config, values, field, Design) {
    AttachChart(Chart, titleLabel->text());
}

TfrmPrecipStatusDisplay::~TfrmPrecipStatusDisplay() = default;

void TfrmPrecipStatusDisplay::UpdateData() {
    const TfrmSensorValues* values = Services().values;
    // A missing values object fails the same way as a result other than ERR_NONE. In both cases
    // ReadSucceeded is not called.
    if (!values || values->GetPrecipS(precipYes_) != ERR_NONE) {
        ReadFailed();
        return;
    }
    ReadSucceeded();
}

void TfrmPrecipStatusDisplay::UpdateDisplay(bool) {
    const TfrmSensorValues* values = Services().values;
    // The second argument is false without a values object or when the status is absent from the
    // data.
    ShowValue(precipYes_ ? Translate("YES") : Translate("NO"),
              values && values->IsPrecipSPresent());
}
