#pragma once

#include "display/kit/average.h"
#include "display/kit/gaugePanel.h"
#include "display/kit/staleness.h"

// A temperature on a bar gauge: TEMP, WCHILL, HEATIDX, WBTEMP, WWBT, BGT, WBGT,
// WBGTD, PRT, or an input of sensor type TEMP. Units C, K and F by position in
// "TEMP", limits kept in °C. A TEMP panel made while DEWPOINT is reported also
// shows the dew point: a line below the MIN/MAX lines and an extra marker.
class TfrmTempDisplay : public TGaugePanel {
    Q_OBJECT
public:
    TfrmTempDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                    const QString& field, double rangeMin, double rangeMax);
    ~TfrmTempDisplay() override;

    void ButtonTemperatureUnitsCClick() { ClickUnit(0); }
    void ButtonTemperatureUnitsFClick() { ClickUnit(1); }
    void ButtonTemperatureUnitsKClick() { ClickUnit(2); }
    void LabelTemperatureDblClick() { ShowHistory(); }
    void CorvelGaugeTemperatureDblClick() { EditRange(); }

    bool DewShown() const { return dewShown_; }
    double DewValue() const { return dewValue_; }

    TPanelLabel* LabelDewPointTitle = nullptr;
    TPanelLabel* LabelDewpoint = nullptr;

protected:
    void UpdateExtraData() override;
    void UpdateExtra(bool markersOn) override;
    void SetExtraAveraging(int samples) override;
    void SectionsPlaced() override;

private:
    bool dewShown_ = false;
    double dewLastRaw_ = 0.0;
    double dewAveraged_ = 0.0;
    double dewValue_ = 0.0;
    TAverage dewAverager_;
    StalenessCounter dewStale_;
};
