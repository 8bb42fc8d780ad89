#pragma once

#include <QString>

#include "config/fieldUnit.h"
#include "display/kit/average.h"
#include "display/kit/boldButtonGroup.h"
#include "display/kit/extremesTracker.h"
#include "display/kit/panelForm.h"
#include "display/kit/panelServices.h"
#include "display/kit/panelSettings.h"
#include "display/kit/staleness.h"
#include "display/kit/vdisplay.h"

class TPanelButton;
class TfrmHistoricPlot;

// The precipitation intensity (PRECIPI) as text: the averaged value in mm/h or
// in/h with its MIN and MAX lines, two unit buttons whose units are found by
// symbol in "PRECIPINTENSITY", and a history chart on a single click on the
// value. No gauge: the bar rectangle is laid out and left empty. The unit is
// kept in the settings; each unit change restarts MIN and MAX.
class TfrmPrecipIntensityDisplay : public TPanelForm, public VDisplay {
    Q_OBJECT
public:
    TfrmPrecipIntensityDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                               const QString& field, double rangeMin, double rangeMax);
    ~TfrmPrecipIntensityDisplay() override;

    // VDisplay
    void UpdateData() override;
    void UpdateDisplay(bool markersOn) override;
    void SetAveraging(int samples) override;
    void ResetMarkers() override;
    void SaveSettings() override;
    void AddToHistoricPlot() override;
    void LoadSettings(TfrmGuiSettings& settings) override;
    void Resize(const QWidget& scrollBox, const PanelLayout& layout) override;

    void buUnitsMilsPerHourClick() { SelectUnits(MmPerHour); }
    void buUnitsInchesPerHourClick() { SelectUnits(InPerHour); }
    // The single click on the value: the history chart, its axis automatic.
    void laReadingClick();

    enum Units { MmPerHour = 0, InPerHour = 1 };
    // A unit button's action; false, nothing changed, when the units file has
    // no such unit and another one is already shown.
    bool SelectUnits(int units);

    TfrmHistoricPlot* Plot() const { return plot_; }
    QString UnitsText() const { return unitsText_; }
    const FieldUnit& ShownUnit() const { return shownUnit_; }
    const ExtremesTracker& Extremes() const { return extremes_; }
    double Value() const { return value_; }

    TPanelLabel* laTitle;
    TPanelLabel* laReading;
    TPanelLabel* laMin;
    TPanelLabel* laMax;
    TPanelButton* buUnitsMilsPerHour = nullptr;
    TPanelButton* buUnitsInchesPerHour = nullptr;

protected:
    void SectionsPlaced() override;

private:
    // The unit text of a store, preset "mm/h"; false (nothing read) for a panel
    // that is not PRECIPI's.
    bool LoadUnits(TfrmGuiSettings* store);
    void SaveUnits();
    // "mm/h" and "in/h" select their unit; anything else is mm/h with a debug line.
    void ApplyUnits();
    bool ShowsMillimetres() const;

    PanelServices services_;
    PanelSettingsEntry settingsEntry_;
    StalenessCounter stale_;
    TAverage averager_;
    ExtremesTracker extremes_;
    BoldButtonGroup unitButtons_;
    TfrmHistoricPlot* plot_ = nullptr;
    QString unitsText_;
    FieldUnit shownUnit_;
    FieldUnit receivedUnit_;
    double lastRaw_ = 0.0;
    double averaged_ = 0.0;
    double value_ = 0.0;
};
