/*
 * Shows one tilt angle as text. The constructor picks the axis from the field and titles the panel
 * and its chart. UpdateData reads that axis from the value store each cycle and feeds the
 * averager. UpdateDisplay and ChartSample both use the averaged result. SetAveraging resizes the
 * averager and refills it with the last raw reading, so a new window starts from the current
 * angle.
 */
#include "display/panels/tiltDisplay.h"

#include <algorithm>
#include <cstdint>

#include "data/sensorValues.h"
#include "display/kit/bgrColour.h"
#include "display/kit/panelLabel.h"
#include "display/kit/panelText.h"
#include "link/resultCodes.h"

namespace {
const TextPanelDesign Design{
    {"frmTiltDisplay", "LabelTiltTitle", "LabelTilt"}, "Inclination", "0\u00B0", 112, 33.0 / 112.0};
const TextPanelChart Chart{BgrColour::clYellow, -1e10, "\u00B0", -90.0, 90.0, false};
}  // namespace

TfrmTiltDisplay::TfrmTiltDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                                 const QString& field, double, double)
    : TTextPanel(owner, config, values, field, Design), axis_(TiltAxisOf(field)) {
    QString title = Translate("INCLINATION");
    // With no matching axis the title stays the generic inclination text, and every UpdateData
    // takes the failed-read path.
    if (axis_) title = Translate(axis_->titleKey) + QString::fromLatin1(axis_->titleSuffix);
    titleLabel->setText(title);
    AttachChart(Chart, title);
}

TfrmTiltDisplay::~TfrmTiltDisplay() = default;

void TfrmTiltDisplay::UpdateData() {
    double value = 0.0;
    const TfrmSensorValues* values = Services().values;
    if (!axis_ || !values || values->Values().number(axis_->field, value) != ERR_NONE) {
        ReadFailed();
        return;
    }
    ReadSucceeded();
    lastRaw_ = value;
    averager_.Add(value, averaged_);
}

void TfrmTiltDisplay::UpdateDisplay(bool) {
    ShowValue(FormatNumber("%.1f\u00B0", averaged_), true);
}

void TfrmTiltDisplay::SetAveraging(int samples) {
    // A negative sample count becomes 0 before the unsigned cast, so it never wraps to a huge
    // size.
    averager_.SetSize(static_cast<std::uint32_t>(std::max(samples, 0)));
    averager_.Fill(lastRaw_);
}
