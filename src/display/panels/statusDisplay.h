#pragma once

#include "config/reportFields.h"
#include "display/kit/textPanel.h"

// A text the sensor reports, as text: sensor and wind-sensor status, GPS
// location and status, time, the sun's times and position, twilights,
// orientation and user information. No chart; "---" after a failed read.
class TfrmStatusDisplay : public TTextPanel {
    Q_OBJECT
public:
    TfrmStatusDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                      const QString& field, double rangeMin, double rangeMax);
    ~TfrmStatusDisplay() override;

    void UpdateData() override;
    void UpdateDisplay(bool markersOn) override;

    QString ValueText() const { return valueText_; }

private:
    struct Keyword;
    static const Keyword* Find(const QString& field);

    const Keyword* keyword_;
    QString valueText_;
};
