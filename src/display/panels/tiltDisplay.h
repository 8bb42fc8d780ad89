#pragma once

#include <optional>

#include "display/kit/average.h"
#include "display/kit/textPanel.h"
#include "display/panels/tiltAxis.h"

// An inclination, pitch or roll angle, averaged, as text with one decimal. The
// value is shown whether or not the format reports the angle.
class TfrmTiltDisplay : public TTextPanel {
    Q_OBJECT
public:
    TfrmTiltDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                    const QString& field, double rangeMin, double rangeMax);
    ~TfrmTiltDisplay() override;

    void UpdateData() override;
    void UpdateDisplay(bool markersOn) override;
    void SetAveraging(int samples) override;

    void LabelTiltDblClick() { ShowHistory(); }

    double LastRaw() const { return lastRaw_; }
    double Averaged() const { return averaged_; }

protected:
    double ChartSample() const override { return averaged_; }

private:
    std::optional<TiltAxis> axis_;
    TAverage averager_;
    double lastRaw_ = 0.0;
    double averaged_ = 0.0;
};
