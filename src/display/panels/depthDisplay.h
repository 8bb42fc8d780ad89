#pragma once

#include "display/kit/gaugePanel.h"

// An input of sensor type DEPTH on a bar gauge, in mm, ft, m or in (looked up
// by symbol in "DEPTH"), with the limits kept in mm. A digital input shows no
// gauge and keeps only its unit.
class TfrmDepthDisplay : public TGaugePanel {
    Q_OBJECT
public:
    TfrmDepthDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                     const QString& field, double rangeMin, double rangeMax);
    ~TfrmDepthDisplay() override;

    void ButtonDepthUnitsMMClick() { ClickUnit(0); }
    void ButtonDepthUnitsFTClick() { ClickUnit(1); }
    void ButtonDepthUnitsMTClick() { ClickUnit(2); }
    void ButtonDepthUnitsINClick() { ClickUnit(3); }
    void LabelDepthDblClick() { ShowHistory(); }
    void CorvelGaugeDepthDblClick() { EditRange(); }
};
