/*
 * Declares the wind-speed panel, which is both a TPanelForm and a VDisplay and overrides the
 * update, averaging, marker, settings and resize calls. Public widget pointers and read-only
 * accessors expose its state. Three FieldUnits keep the units apart. The range defaults are in
 * limitsUnit_, each reading arrives in receivedUnit_, and the value, gust, extremes and gauge
 * range are held in shownUnit_.
 */
#pragma once

#include <QString>
#include <array>

#include "config/fieldUnit.h"
#include "display/kit/average.h"
#include "display/kit/boldButtonGroup.h"
#include "display/kit/dialArea.h"
#include "display/kit/extremesTracker.h"
#include "display/kit/panelForm.h"
#include "display/kit/panelServices.h"
#include "display/kit/panelSettings.h"
#include "display/kit/speedDialScale.h"
#include "display/kit/staleness.h"
#include "display/kit/valueSource.h"
#include "display/kit/vdisplay.h"

class QLabel;
class TFormConfig;
class TPanelButton;
class TPanelLabel;
class TfrmHistoricPlot;
class TfrmSensorValues;

// One wind-speed quantity: the horizontal speeds on a needle dial with a
// three-part scale whose full scale follows the chosen unit, the wind axes and
// SPEED inputs as text only. SPEED and CSPEED also track the gust and offer
// max-gust markers in place of max/min.
class TfrmSpeedDialDisplay : public TPanelForm, public VDisplay {
    Q_OBJECT
public:
    TfrmSpeedDialDisplay(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                         const QString& field, double rangeMin, double rangeMax);
    ~TfrmSpeedDialDisplay() override;

    void UpdateData() override;
    void UpdateDisplay(bool markersOn) override;
    void SetAveraging(int samples) override;
    void ResetMarkers() override;
    void SaveSettings() override;
    void AddToHistoricPlot() override;
    void LoadSettings(TfrmGuiSettings& settings) override;
    void Resize(const QWidget& scrollBox, const PanelLayout& layout) override;

    // The unit buttons; false, nothing changed, when the units file cannot
    // convert the range to that unit.
    bool ChooseUnit(const speeddial::SpeedUnit& unit);
    void ButtonMarkersMaxMinClick();
    void ButtonMarkersGustClick();
    // The range dialog on the panel's background.
    void FormDblClick();
    // The history chart on the value.
    void LabelWindSpeedDblClick();

    // One hidden label per SpeedUnits entry with its drawn face, in SpeedUnits order.
    std::array<QLabel*, speeddial::SpeedUnits.size()> faceImages{};
    TDialArea dialArea;
    TCorvelDial* CorvelDialWindSpeed = nullptr;
    DrawnPicture* ImageDialSpeedCentre = nullptr;
    QLabel* LabelSpeedUnits = nullptr;
    TPanelLabel* LabelWindSpeedTitle = nullptr;
    TPanelLabel* LabelWindSpeed = nullptr;
    TPanelLabel* LabelWindSpeedMin = nullptr;
    TPanelLabel* LabelWindSpeedMax = nullptr;
    TPanelLabel* LabelGust = nullptr;
    QLabel* LabelMarkers = nullptr;
    TPanelButton* ButtonMarkersMaxMin = nullptr;
    TPanelButton* ButtonMarkersGust = nullptr;
    std::array<TPanelButton*, speeddial::SpeedUnits.size()> unitButtons{};

    const speeddial::SpeedUnit& Unit() const { return *unit_; }
    const FieldUnit& ShownUnit() const { return shownUnit_; }
    bool ShowGust() const { return showGust_; }
    bool DialShown() const { return dialShown_; }
    double Value() const { return value_; }
    double Gust() const { return gust_; }
    double Averaged() const { return averaged_; }
    const ExtremesTracker& Extremes() const { return extremes_; }
    double GaugeMin() const { return gaugeMin_; }
    double GaugeMax() const { return gaugeMax_; }
    TfrmHistoricPlot* Plot() const { return plot_; }

protected:
    void SectionsPlaced() override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    struct Keyword;
    static const Keyword& KeywordOf(const QString& field);

    void ReadSettings(TfrmGuiSettings* store, QString& unitsText, bool& showGust) const;
    void WriteSettings();
    void ApplyUnitsText(const QString& unitsText);
    void ApplyMarkerMode(bool showGust);
    bool Convert(double value, const FieldUnit& from, const FieldUnit& to, double& result) const;
    void PlaceUnitsLabel();

    // services_, input_, keyword_ and source_ must keep this order, because the constructor
    // initialises the later ones from the earlier ones.
    PanelServices services_;
    PanelInput input_;
    // Refers to a row of KeywordOf's static table.
    const Keyword& keyword_;
    PanelValueSource source_;
    PanelSettingsEntry settingsEntry_;
    StalenessCounter stale_;
    TfrmHistoricPlot* plot_ = nullptr;
    TAverage averager_;
    ExtremesTracker extremes_;
    BoldButtonGroup unitGroup_;
    BoldButtonGroup markerGroup_;
    // Starts at SpeedUnits[0] and always points into that array; only ChooseUnit moves it.
    const speeddial::SpeedUnit* unit_ = &speeddial::SpeedUnits[0];
    // The SPEED unit that value_, gust_, extremes_ and the gauge range are in; only ChooseUnit
    // sets it.
    FieldUnit shownUnit_;
    // The unit of the last successful read; averaged_ and lastRaw_ are in it.
    FieldUnit receivedUnit_;
    // The unit rangeMin and rangeMax arrive in: SPEED at position 0.
    FieldUnit limitsUnit_;
    bool showGust_ = false;
    bool dialShown_ = true;
    double gust_ = 0.0;
    double value_ = 0.0;
    double lastRaw_ = 0.0;
    double averaged_ = 0.0;
    // The constructor's range in limitsUnit_; every unit change converts these afresh.
    double defaultMin_ = 0.0;
    double defaultMax_ = 0.0;
    // The range in the shown unit, used by the range dialog and the history view but not by the
    // needle.
    double gaugeMin_ = 0.0;
    double gaugeMax_ = 0.0;
};
