#pragma once

#include <QRect>
#include <QRgb>
#include <QSize>
#include <QString>
#include <array>
#include <cstdint>
#include <vector>

#include "config/fieldUnit.h"
#include "display/kit/average.h"
#include "display/kit/boldButtonGroup.h"
#include "display/kit/extremesTracker.h"
#include "display/kit/panelForm.h"
#include "display/kit/panelServices.h"
#include "display/kit/panelSettings.h"
#include "display/kit/scaleLabels.h"
#include "display/kit/staleness.h"
#include "display/kit/valueSource.h"
#include "display/kit/vdisplay.h"

class TCorvelGauge;
class TPanelButton;
class TPanelLabel;
class TfrmHistoricPlot;

// One unit a gauge panel offers: its button, the unit in the panel's
// measurement (a fixed position, or looked up by symbol when position is -1),
// the texts after numbers and in the settings, and the panel's formats for it.
struct GaugeUnit {
    const char* buttonName;
    const char* caption;
    QRect button;  // in the button area, as designed; the row is centred in the panel
    int position;
    const char* lookupSymbol;  // with position -1
    const char* unitSymbol;    // after every number
    const char* unitsText;     // as the settings keep it
    const char* valueFormat;   // the value line: number, unit
    const char* lineFormat;    // MIN/MAX after the word: number, unit
    ScaleRule scale;
};

// How a panel applies a unit text from its settings: the texts compared, in
// order, exactly; anything else writes the debug line and takes the fallback.
struct GaugeUnitChoice {
    std::vector<int> compared;  // indexes into the unit table
    int fallback;
    const char* debugText;
};

// Which settings a gauge panel keeps, by mode (the entry itself is the kit's
// PanelSettingsEntry). Missing limits either keep the current ones or fall back
// to the constructor's range.
struct GaugeSettingsRule {
    enum class Missing { Keep, Defaults };
    bool units = false;          // the unit text (panels with unit buttons)
    bool internalLimits = true;  // internal fields keep limits
    bool digitalLimits = false;  // digital inputs keep limits
    Missing internalMissing = Missing::Keep;
    Missing inputMissing = Missing::Defaults;
};

// A panel's constants, read like its design: names, sizes, colours, layout.
struct GaugePanelDesign {
    PanelFormNames names;
    const char* gaugeName;
    const char* scalePrefix;  // "LabelTemp": LabelTemp0 .. LabelTemp100
    QSize scaleLabelSize;
    int nominalWidth;
    double barFactor;
    std::uint32_t gaugeColour;  // BGR colour values
    std::uint32_t plotColour;
    double plotInitial;
    bool noDataForm;  // MIN/MAX show " -" until a first value
    // Design texts, shown until the first refresh tick.
    const char* titleCaption;
    const char* valueCaption;
    const char* minCaption;
    const char* maxCaption;
    bool gaugeForDigital = false;  // a digital input keeps its gauge
    PanelGeometry::BarAnchor anchor = PanelGeometry::BarAnchor::Third;
    bool extremeLines = true;  // MIN/MAX lines and markers (a total has none)
};

// The bar-gauge panel's mechanics, built once: read, average, convert, extremes
// and level on every tick; unit buttons that convert limits kept in one base
// unit; the range dialog round trip; the history chart with its factors; the
// panel settings by mode; the scale beside the bar. A panel states its design,
// its unit table or fixed unit, its settings rule, and overrides a hook only
// where it differs.
//
// Construction is in two steps: the panel's constructor sets its title (and
// anything its chart title depends on), then calls Start.
class TGaugePanel : public TPanelForm, public VDisplay {
    Q_OBJECT
public:
    ~TGaugePanel() override;

    // VDisplay
    void UpdateData() override;
    void UpdateDisplay(bool markersOn) override;
    void SetAveraging(int samples) override;
    void ResetMarkers() override;
    void SaveSettings() override;
    void AddToHistoricPlot() override;
    void LoadSettings(TfrmGuiSettings& settings) override;
    void Resize(const QWidget& scrollBox, const PanelLayout& layout) override;

    // The value-label double-click: the history chart in the shown unit.
    void ShowHistory();
    // The gauge double-click: the range dialog; true when a range was set.
    bool EditRange();
    // A unit button's click (index into the unit table); false, nothing changed,
    // when the units file cannot convert to that unit.
    bool ClickUnit(int index);

    TCorvelGauge* Gauge() const { return gauge_; }
    TfrmHistoricPlot* Plot() const { return plot_; }
    const std::array<QLabel*, ScaleLabelCount>& ScaleLabels() const { return scaleLabels_; }
    TPanelButton* UnitButton(int index) const { return unitButtons_.at(index); }
    const PanelInput& Input() const { return input_; }
    const ExtremesTracker& Extremes() const { return extremes_; }
    double Value() const { return value_; }
    double Averaged() const { return averaged_; }
    double GaugeMin() const { return gaugeMin_; }
    double GaugeMax() const { return gaugeMax_; }
    double LimitMin() const { return limitMin_; }
    double LimitMax() const { return limitMax_; }
    const FieldUnit& ShownUnit() const { return shownUnit_; }
    QString UnitSymbol() const { return unitSymbol_; }
    QString UnitsText() const { return unitsText_; }
    bool GaugeHidden() const { return gaugeHidden_; }

protected:
    TGaugePanel(QWidget* owner, TFormConfig* config, TfrmSensorValues* values, const QString& field,
                double rangeMin, double rangeMax, const GaugePanelDesign& design);

    // A panel with unit buttons: its measurement, table, choice rule and the row
    // in which the limits are held.
    void UseUnits(const char* measurement, std::vector<GaugeUnit> units, GaugeUnitChoice choice,
                  int limitsRow);
    // A panel with one fixed unit text and no conversion.
    void UseFixedUnit(const QString& unitSymbol, const char* valueFormat, const char* lineFormat,
                      ScaleRule scale);

    // The common construction steps after the title: input line, hidden gauge
    // for a digital input, the history chart (titled by the title label now),
    // the settings, units and scale, the gauge. settingsKey is the internal
    // entry, measurement the input entry's word.
    void Start(const PanelValueSource& source, const GaugeSettingsRule& rule,
               const QString& settingsKey, const QString& measurement);

    void HideGauge();
    void ReadPanelSettings(TfrmGuiSettings* store);
    void WritePanelSettings();
    // Units: the stored text through the choice rule. Fixed unit: the scale.
    void ApplyUnits();
    void RelabelScale();

    // Hooks.
    virtual QString ValueText() const;
    // After the panel's own value line, MIN/MAX and markers (the dew-point line).
    virtual void UpdateExtra(bool markersOn) { Q_UNUSED(markersOn); }
    virtual void UpdateExtraData() {}
    virtual void SetExtraAveraging(int samples) { Q_UNUSED(samples); }
    // What a valid read (in its delivered unit) makes of the panel's number
    // before conversion: the moving average, or a panel's own running total.
    virtual double Accumulate(double raw);
    // After a unit click took effect.
    virtual void UnitChanged() {}
    // Converts from the delivered unit to the shown unit; false when it cannot.
    bool Convert(double value, const FieldUnit& from, double& result) const;

    PanelServices services_;
    PanelInput input_;
    StalenessCounter stale_;
    TCorvelGauge* gauge_ = nullptr;
    TfrmHistoricPlot* plot_ = nullptr;
    std::array<QLabel*, ScaleLabelCount> scaleLabels_{};
    FieldUnit shownUnit_;
    QString unitSymbol_;

    // Places the unit buttons; panels with more in the button area add theirs.
    void SectionsPlaced() override;

private:
    void BarPlaced() override;
    void TakeSample(double value, const FieldUnit& unit);
    const GaugeUnit* CurrentUnit() const;
    bool HasUnits() const { return !units_.empty(); }

    GaugePanelDesign design_;
    PanelValueSource source_;
    GaugeSettingsRule rule_;
    PanelSettingsEntry settingsEntry_{PanelInput{}, QString(), QString()};
    ExtremesTracker extremes_;
    TAverage averager_;
    FieldUnit receivedUnit_;
    FieldUnit limitsUnit_;
    QString measurement_;
    std::vector<GaugeUnit> units_;
    GaugeUnitChoice choice_{};
    int limitsRow_ = 0;
    int unitRow_ = -1;
    std::vector<TPanelButton*> unitButtons_;
    BoldButtonGroup unitGroup_;
    const char* fixedValueFormat_ = "%.1f%s";
    const char* fixedLineFormat_ = " %.1f%s";
    ScaleRule fixedScale_;
    QString unitsText_;
    double lastRaw_ = 0.0;
    double averaged_ = 0.0;
    double value_ = 0.0;
    double limitMin_ = 0.0;
    double limitMax_ = 0.0;
    double gaugeMin_ = 0.0;
    double gaugeMax_ = 0.0;
    double defaultMin_ = 0.0;
    double defaultMax_ = 0.0;
    bool gaugeHidden_ = false;
};
