#pragma once

#include "display/kit/gaugePanel.h"

// A humidity-type quantity on a gauge panel: RH, AH, AIRDENS, or an input of
// sensor type RH. One fixed unit text, no conversion; the limits are kept as
// shown and a range change keeps MIN and MAX. A digital input shows no gauge
// and keeps no settings.
class TfrmHumidDisplay : public TGaugePanel {
    Q_OBJECT
public:
    TfrmHumidDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                     const QString& field, double rangeMin, double rangeMax);
    ~TfrmHumidDisplay() override;

    void LabelHumidityDblClick() { ShowHistory(); }
    void CorvelGaugeHumidityDblClick() { EditRange(); }
};
