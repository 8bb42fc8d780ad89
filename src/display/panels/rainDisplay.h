#pragma once

#include "display/kit/gaugePanel.h"
#include "display/kit/lineTotal.h"

class TPanelButton;

// An amount of rain in mm or in. PRECIPT shows the total the sensor reports,
// without gauge, scale or Reset. A RAIN input (analog or digital) adds each
// data line's value into a running total shown on the gauge, which Reset sets
// back to zero after asking. No average, no MIN/MAX lines, no markers.
class TfrmRainDisplay : public TGaugePanel {
    Q_OBJECT
public:
    TfrmRainDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                    const QString& field, double rangeMin, double rangeMax);
    ~TfrmRainDisplay() override;

    // The value line: the sensor's total by its unit text, a running total by
    // its size.
    static QString PrecipTText(double value, const QString& unit);
    static QString RunningTotalText(double value, const QString& unit);

    void SetAveraging(int samples) override { Q_UNUSED(samples); }
    void ResetMarkers() override {}

    void ButtonRainUnitsMMClick() { ClickUnit(0); }
    void ButtonRainUnitsINClick() { ClickUnit(1); }
    // Asks first; Yes sets the running total to zero.
    void buResetTotalRainfallClick();
    void LabelRainDblClick() { ShowHistory(); }
    void CorvelGaugeRainDblClick() { EditRange(); }

    bool SensorTotal() const { return sensorTotal_; }
    double Total() const { return total_.Total(); }

    TPanelButton* buResetTotalRainfall = nullptr;

protected:
    double Accumulate(double raw) override;
    QString ValueText() const override;
    void UnitChanged() override { UpdateDisplay(false); }
    void SectionsPlaced() override;

private:
    bool sensorTotal_ = false;
    LineTotal total_;
};
