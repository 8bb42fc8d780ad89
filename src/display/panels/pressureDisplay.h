#pragma once

#include "display/kit/gaugePanel.h"

// An air pressure on a bar gauge: PRESS, PASL, PQNH, PSTN, or an input of
// sensor type PRESS. Five unit buttons by position in "PRESS"; the limits are
// kept and saved in hPa whatever unit is shown. PASL and PQNH share a title but
// each keeps its own settings entry. A digital input shows no gauge.
class TfrmPressureDisplay : public TGaugePanel {
    Q_OBJECT
public:
    TfrmPressureDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                        const QString& field, double rangeMin, double rangeMax);
    ~TfrmPressureDisplay() override;

    void ButtonPressureUnitsHPaClick() { ClickUnit(0); }
    void ButtonPressureUnitsMBClick() { ClickUnit(1); }
    void ButtonPressureUnitsMMHGClick() { ClickUnit(2); }
    void ButtonPressureUnitsINHGClick() { ClickUnit(3); }
    void ButtonPressureUnitsBARClick() { ClickUnit(4); }
    void LabelPressureDblClick() { ShowHistory(); }
    void CorvelGaugePressureDblClick() { EditRange(); }
};
