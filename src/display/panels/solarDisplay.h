#pragma once

#include "display/kit/gaugePanel.h"

// Solar radiation in W/m²: SOLARRAD, or an input of sensor type SOLAR. One fixed
// unit, no conversion; the gauge and its scale only for an analog input, the
// others are a title with value, MIN and MAX lines. SOLARRAD keeps its limits
// although it has no gauge (they become the history chart's range; equal ones
// make its axis automatic).
class TfrmSolarDisplay : public TGaugePanel {
    Q_OBJECT
public:
    TfrmSolarDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                     const QString& field, double rangeMin, double rangeMax);
    ~TfrmSolarDisplay() override;

    void LabelSolarDblClick() { ShowHistory(); }
    void CorvelGaugeSolarDblClick() { EditRange(); }
};
