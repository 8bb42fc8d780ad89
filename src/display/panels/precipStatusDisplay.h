#pragma once

#include "display/kit/textPanel.h"

// Whether it is precipitating, as the translated yes or no; the chart gets 1 or 0.
class TfrmPrecipStatusDisplay : public TTextPanel {
    Q_OBJECT
public:
    TfrmPrecipStatusDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                            const QString& field, double rangeMin, double rangeMax);
    ~TfrmPrecipStatusDisplay() override;

    void UpdateData() override;
    void UpdateDisplay(bool markersOn) override;

    void laPrecipStatusDblClick() { ShowHistory(); }

    bool PrecipYes() const { return precipYes_; }

protected:
    double ChartSample() const override { return precipYes_ ? 1.0 : 0.0; }

private:
    bool precipYes_ = false;
};
