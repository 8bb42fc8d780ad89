#pragma once

#include "display/kit/gaugePanel.h"

// An input of sensor type CUSTOM: a number the program knows nothing about,
// in the input's own unit text, with no unit choice and no conversion. The
// limits are kept as shown, for analog inputs only; a digital input shows no
// gauge and keeps no settings.
class TfrmCustomDisplay : public TGaugePanel {
    Q_OBJECT
public:
    TfrmCustomDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                      const QString& field, double rangeMin, double rangeMax);
    ~TfrmCustomDisplay() override;

    // The value line: more decimals the smaller the number.
    static QString ValueTextFor(double value, const QString& unit);

    void LabelCustomDblClick() { ShowHistory(); }
    void CorvelGaugeCustomDblClick() { EditRange(); }

protected:
    QString ValueText() const override;
};
