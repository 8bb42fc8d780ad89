/*
 * A text panel that stores one number, value_, and hands it to both Value() and ChartSample(), so
 * the chart samples exactly what the panel holds; clicking the label opens that history.
 */
#pragma once

#include "display/kit/textPanel.h"

// The sunshine hours, as text with two decimals and "h".
class TfrmSolarHours : public TTextPanel {
    Q_OBJECT
public:
    TfrmSolarHours(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                   const QString& field, double rangeMin, double rangeMax);
    ~TfrmSolarHours() override;

    void UpdateData() override;
    void UpdateDisplay(bool markersOn) override;

    void LabelSolarHoursClick() { ShowHistory(); }

    double Value() const { return value_; }

protected:
    double ChartSample() const override { return value_; }

private:
    double value_ = 0.0;
};
