#pragma once

#include "display/kit/gaugePanel.h"

// The dew point on its own gauge panel, made when DEWPOINT is reported without
// TEMP. Units and limits as the temperature panel, its own settings entry
// "DEWPOINT", one-decimal scale whenever the span is below 10, and " -" for
// MIN/MAX until a first value.
class TfrmDewpointDisplay : public TGaugePanel {
    Q_OBJECT
public:
    TfrmDewpointDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                        const QString& field, double rangeMin, double rangeMax);
    ~TfrmDewpointDisplay() override;

    void ButtonTemperatureUnitsCClick() { ClickUnit(0); }
    void ButtonTemperatureUnitsFClick() { ClickUnit(1); }
    void ButtonTemperatureUnitsKClick() { ClickUnit(2); }
    void LabelTemperatureDblClick() { ShowHistory(); }
    void CorvelGaugeTemperatureDblClick() { EditRange(); }
};
