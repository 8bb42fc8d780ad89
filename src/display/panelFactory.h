#pragma once

#include <QString>
#include <QStringList>
#include <functional>
#include <optional>
#include <span>
#include <vector>

class QWidget;
class TFormConfig;
class TfrmSensorValues;
class VDisplay;

// The fifteen display panel classes, by what the live-display window creates.
enum class PanelKind {
    Temp,             // TfrmTempDisplay
    Dewpoint,         // TfrmDewpointDisplay
    Humid,            // TfrmHumidDisplay
    Solar,            // TfrmSolarDisplay
    PrecipIntensity,  // TfrmPrecipIntensityDisplay
    Pressure,         // TfrmPressureDisplay
    Custom,           // TfrmCustomDisplay
    Depth,            // TfrmDepthDisplay
    Rain,             // TfrmRainDisplay
    SpeedDial,        // TfrmSpeedDialDisplay
    DirDial,          // TfrmDirDialDisplay
    Status,           // TfrmStatusDisplay
    Tilt,             // TfrmTiltDisplay
    SolarHours,       // TfrmSolarHours
    PrecipStatus,     // TfrmPrecipStatusDisplay
};

// The class name of a kind, for debug lines.
QString PanelClassName(PanelKind kind);

// One row of the keyword table: a report keyword and its panel.
struct KeywordPanel {
    const char* keyword;
    PanelKind kind;
    double rangeMin;
    double rangeMax;
    bool dial;
    bool onlyWithoutTemp;  // the dew point has its own panel only when TEMP is not reported
};
// The keyword table, in the order in which the rows are compared.
std::span<const KeywordPanel> KeywordPanels();

// One row of the input sensor-type table.
struct SensorTypePanel {
    const char* type;
    PanelKind kind;
    bool fixedRange;  // the range below for both input kinds, not the input's configured one
    double rangeMin;
    double rangeMax;
};
std::span<const SensorTypePanel> SensorTypePanels();

// The first keyword row for the field; a dew-point row is skipped when TEMP is reported.
std::optional<KeywordPanel> FindKeywordPanel(const QString& field, bool tempPresent);
// The panel of a configured sensor type, compared exactly.
std::optional<SensorTypePanel> FindSensorTypePanel(const QString& type);

// What the window needs to know of the configured inputs.
struct PanelInputs {
    struct Analog {
        QString type;
        double rangeMin = 0.0;
        double rangeMax = 0.0;
    };
    std::vector<Analog> analog;  // AN1 upward, as many as are configured
    QStringList digitalTypes;    // DIG1 upward

    static PanelInputs FromConfig(const TFormConfig& config);
};

// A panel to create for one report field.
struct PanelPlan {
    QString field;
    PanelKind kind;
    double rangeMin;
    double rangeMax;
    bool dial;
};

// The panel of one field: by the keyword table, or for an input AN1..AN10 or
// DIG1..DIG10 within the configured count by its sensor type; nothing otherwise.
std::optional<PanelPlan> PlanPanel(const QString& field, bool tempPresent,
                                   const PanelInputs& inputs);
// The panels of a report, in report order.
std::vector<PanelPlan> PlanPanels(const QStringList& fields, const PanelInputs& inputs);

// A new panel: the form and its display interface, both the same object; empty
// when the kind has no panel class.
struct CreatedPanel {
    CreatedPanel() = default;
    template <typename Panel>
    CreatedPanel(Panel* panel) : widget(panel), display(panel) {}

    QWidget* widget = nullptr;
    VDisplay* display = nullptr;
};

// Creates a panel of the kind with the constructor arguments every panel class takes.
using PanelFactory = std::function<CreatedPanel(PanelKind kind, QWidget* owner, TFormConfig* config,
                                                TfrmSensorValues* values, const QString& field,
                                                double rangeMin, double rangeMax)>;

// The program's factory: one line per panel class; a kind whose class is not
// there gives an empty result and a debug line.
CreatedPanel CreatePanel(PanelKind kind, QWidget* owner, TFormConfig* config,
                         TfrmSensorValues* values, const QString& field, double rangeMin,
                         double rangeMax);
