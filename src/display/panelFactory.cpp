/*
 * Turns a report's field list into panel plans and creates panels from them. PlanPanels checks
 * once whether TEMP is reported. PlanPanel then tries the keyword table in order and, failing
 * that, reads AN or DIG names within the configured input counts and looks up that input's sensor
 * type, taking a fixed or configured range. PanelInputs::FromConfig snapshots the configuration
 * these input lookups need. CreatePanel maps each kind to its class through one switch, and
 * PanelClassName names kinds for debug lines; both depend on PanelKind's order and members.
 */
#include "display/panelFactory.h"

#include <array>

#include "config/config.h"
#include "display/kit/vdisplay.h"
#include "display/panels/customDisplay.h"
#include "display/panels/depthDisplay.h"
#include "display/panels/dewpointDisplay.h"
#include "display/panels/dirDialDisplay.h"
#include "display/panels/humidDisplay.h"
#include "display/panels/precipIntensityDisplay.h"
#include "display/panels/precipStatusDisplay.h"
#include "display/panels/pressureDisplay.h"
#include "display/panels/rainDisplay.h"
#include "display/panels/solarDisplay.h"
#include "display/panels/solarHours.h"
#include "display/panels/speedDialDisplay.h"
#include "display/panels/statusDisplay.h"
#include "display/panels/tempDisplay.h"
#include "display/panels/tiltDisplay.h"
#include "services/debugWin.h"

namespace {

using K = PanelKind;

// Report keywords in the order they are compared; the first match decides.
constexpr KeywordPanel kKeywords[] = {
    {"TEMP", K::Temp, -35, 70, false, false},
    {"WCHILL", K::Temp, -35, 70, false, false},
    {"HEATIDX", K::Temp, -35, 70, false, false},
    {"WBTEMP", K::Temp, -35, 70, false, false},
    {"WWBT", K::Temp, -35, 70, false, false},
    {"BGT", K::Temp, -35, 70, false, false},
    {"WBGT", K::Temp, -35, 70, false, false},
    {"WBGTD", K::Temp, -35, 70, false, false},
    {"STATUS", K::Status, 0, 0, false, false},
    {"DEWPOINT", K::Dewpoint, -35, 70, false, true},
    {"RH", K::Humid, 0, 100, false, false},
    {"AH", K::Humid, 0, 100, false, false},
    {"AIRDENS", K::Humid, 0, 2, false, false},
    {"PRESS", K::Pressure, 600, 1100, false, false},
    {"PASL", K::Pressure, 600, 1100, false, false},
    {"PQNH", K::Pressure, 600, 1100, false, false},
    {"PSTN", K::Pressure, 600, 1100, false, false},
    {"SPEED", K::SpeedDial, 0, 60, true, false},
    {"CSPEED", K::SpeedDial, 0, 60, true, false},
    {"GPSSPEED", K::SpeedDial, 0, 60, true, false},
    {"AVGSPEED", K::SpeedDial, 0, 60, true, false},
    {"AVGCSPEED", K::SpeedDial, 0, 60, true, false},
    {"GSPEED", K::SpeedDial, 0, 60, true, false},
    {"CGSPEED", K::SpeedDial, 0, 60, true, false},
    {"DIR", K::DirDial, 0, 0, true, false},
    {"CDIR", K::DirDial, 0, 0, true, false},
    {"GPSHEADING", K::DirDial, 0, 0, true, false},
    {"COMPASSH", K::DirDial, 0, 0, true, false},
    {"HEADING", K::DirDial, 0, 0, true, false},
    {"AVGDIR", K::DirDial, 0, 0, true, false},
    {"AVGCDIR", K::DirDial, 0, 0, true, false},
    {"GDIR", K::DirDial, 0, 0, true, false},
    {"CGDIR", K::DirDial, 0, 0, true, false},
    {"U-AXIS", K::SpeedDial, -30, 30, false, false},
    {"V-AXIS", K::SpeedDial, -30, 30, false, false},
    {"W-AXIS", K::SpeedDial, -10, 10, false, false},
    {"PRT", K::Temp, -35, 70, false, false},
    {"PRECIPT", K::Rain, 0, 0, false, false},
    {"PRECIPI", K::PrecipIntensity, 0, 0, false, false},
    {"PRECIPS", K::PrecipStatus, 0, 0, false, false},
    {"WINDSTAT", K::Status, 0, 0, false, false},
    {"GPSLOCATION", K::Status, 0, 0, false, false},
    {"GPSSTATUS", K::Status, 0, 0, false, false},
    {"TIME", K::Status, 0, 0, false, false},
    {"SUNR", K::Status, 0, 0, false, false},
    {"SNOON", K::Status, 0, 0, false, false},
    {"SUNS", K::Status, 0, 0, false, false},
    {"TWIC", K::Status, 0, 0, false, false},
    {"TWIN", K::Status, 0, 0, false, false},
    {"TWIA", K::Status, 0, 0, false, false},
    {"SUNP", K::Status, 0, 0, false, false},
    {"SOLARRAD", K::Solar, 0, 0, false, false},
    {"SOLARHOURS", K::SolarHours, 0, 0, false, false},
    {"XTILT", K::Tilt, 0, 0, false, false},
    {"YTILT", K::Tilt, 0, 0, false, false},
    {"PITCH", K::Tilt, 0, 0, false, false},
    {"ROLL", K::Tilt, 0, 0, false, false},
    {"ZORIENT", K::Status, 0, 0, false, false},
    {"USERINF", K::Status, 0, 0, false, false},
};

// Sensor types of the analog and digital inputs.
constexpr SensorTypePanel kSensorTypes[] = {
    {"PRESS", K::Pressure, false, 0, 0}, {"SOLAR", K::Solar, false, 0, 0},
    {"TEMP", K::Temp, false, 0, 0},      {"SPEED", K::SpeedDial, false, 0, 0},
    {"DIR", K::DirDial, false, 0, 0},    {"RH", K::Humid, false, 0, 0},
    {"RAIN", K::Rain, true, 0, 200},     {"DEPTH", K::Depth, false, 0, 0},
    {"CUSTOM", K::Custom, false, 0, 0},
};

// Inputs are numbered 1 to 10 at most, whatever the configuration counts.
constexpr int kMaxInputs = 10;

// The input number of "AN3"-style names: 1..limit, or 0.
int inputNumber(const QString& field, const QString& prefix, int limit) {
    // Compares exact strings from prefix plus 1 upward, so "AN3" matches but "AN03" and "an3" do
    // not. A limit of 0 or less matches nothing, and numbers above 10 are refused even when more
    // inputs are configured. Example: "AN3" with two analog inputs gives 0.
    for (int n = 1; n <= qMin(limit, kMaxInputs); ++n) {
        if (field == prefix + QString::number(n)) return n;
    }
    return 0;
}

// Every panel class takes the same six constructor arguments. The pointer converts to
// CreatedPanel, which fills both its QWidget and its VDisplay pointer from the one object.
template <typename Panel>
CreatedPanel make(QWidget* owner, TFormConfig* config, TfrmSensorValues* values,
                  const QString& field, double rangeMin, double rangeMax) {
    return CreatedPanel(new Panel(owner, config, values, field, rangeMin, rangeMax));
}

}  // namespace

QString PanelClassName(PanelKind kind) {
    // Indexed by the enum's value, so the entries must stay in PanelKind's declaration order; at()
    // throws std::out_of_range for a value past the last.
    static const std::array<const char*, 15> names = {
        "TfrmTempDisplay",
        "TfrmDewpointDisplay",
        "TfrmHumidDisplay",
        "TfrmSolarDisplay",
        "TfrmPrecipIntensityDisplay",
        "TfrmPressureDisplay",
        "TfrmCustomDisplay",
        "TfrmDepthDisplay",
        "TfrmRainDisplay",
        "TfrmSpeedDialDisplay",
        "TfrmDirDialDisplay",
        "TfrmStatusDisplay",
        "TfrmTiltDisplay",
        "TfrmSolarHours",
        "TfrmPrecipStatusDisplay",
    };
    return QLatin1String(names.at(static_cast<size_t>(kind)));
}

std::span<const KeywordPanel> KeywordPanels() { return kKeywords; }

std::span<const SensorTypePanel> SensorTypePanels() { return kSensorTypes; }

std::optional<KeywordPanel> FindKeywordPanel(const QString& field, bool tempPresent) {
    for (const KeywordPanel& row : kKeywords) {
        // Rows are compared in table order and the first match is returned. Only DEWPOINT carries
        // onlyWithoutTemp, so with TEMP in the report "DEWPOINT" matches no row and, not being an
        // input name, gets no panel.
        if (row.onlyWithoutTemp && tempPresent) continue;
        if (field == QLatin1String(row.keyword)) return row;
    }
    return std::nullopt;
}

std::optional<SensorTypePanel> FindSensorTypePanel(const QString& type) {
    // Types match case-sensitively and an unknown type yields nothing; in the table only RAIN has
    // a fixed range.
    for (const SensorTypePanel& row : kSensorTypes) {
        if (type == QLatin1String(row.type)) return row;
    }
    return std::nullopt;
}

PanelInputs PanelInputs::FromConfig(const TFormConfig& config) {
    PanelInputs inputs;
    // Analog inputs keep their configured order, so input n is entry n-1; GetAnalogRange fills the
    // range through its out-parameters.
    for (int i = 0; i < config.GetAnalogCount(); ++i) {
        Analog input;
        input.type = config.GetAnalogSensorType(i);
        config.GetAnalogRange(i, input.rangeMin, input.rangeMax);
        inputs.analog.push_back(input);
    }
    for (int i = 0; i < config.GetDigitalCount(); ++i) {
        // Digital inputs carry only a sensor type; no range is read for them from the
        // configuration.
        inputs.digitalTypes.append(config.GetDigitalSensorType(i));
    }
    return inputs;
}

std::optional<PanelPlan> PlanPanel(const QString& field, bool tempPresent,
                                   const PanelInputs& inputs) {
    // Keywords win over input names, and a keyword row's range and dial flag are copied as they
    // stand.
    if (const std::optional<KeywordPanel> row = FindKeywordPanel(field, tempPresent)) {
        return PanelPlan{field, row->kind, row->rangeMin, row->rangeMax, row->dial};
    }
    const int analog =
        inputNumber(field, QStringLiteral("AN"), static_cast<int>(inputs.analog.size()));
    // DIG is tried only when the field is not an analog name.
    const int digital = analog ? 0
                               : inputNumber(field, QStringLiteral("DIG"),
                                             static_cast<int>(inputs.digitalTypes.size()));
    if (!analog && !digital) return std::nullopt;

    // Input numbers are 1-based, hence the -1; inputNumber's limit keeps the index within the
    // list.
    const QString type = analog ? inputs.analog[analog - 1].type : inputs.digitalTypes[digital - 1];
    const std::optional<SensorTypePanel> row = FindSensorTypePanel(type);
    if (!row) return std::nullopt;
    // Input panels are never dials here, and both range ends start at zero.
    PanelPlan plan{field, row->kind, 0.0, 0.0, false};
    // Example: DIG2 typed RAIN gives a Rain panel over 0 to 200, AN1 typed TEMP takes its
    // configured range, and a digital TEMP input keeps 0 to 0.
    if (row->fixedRange) {
        plan.rangeMin = row->rangeMin;
        plan.rangeMax = row->rangeMax;
    } else if (analog) {
        plan.rangeMin = inputs.analog[analog - 1].rangeMin;
        plan.rangeMax = inputs.analog[analog - 1].rangeMax;
    }
    return plan;
}

std::vector<PanelPlan> PlanPanels(const QStringList& fields, const PanelInputs& inputs) {
    // TEMP anywhere in the report counts, so the dew-point rule does not depend on field order.
    const bool tempPresent = fields.contains(QStringLiteral("TEMP"));
    std::vector<PanelPlan> plans;
    for (const QString& field : fields) {
        // Fields without a plan are dropped, and a repeated field gets a plan each time it
        // appears.
        if (std::optional<PanelPlan> plan = PlanPanel(field, tempPresent, inputs)) {
            plans.push_back(*plan);
        }
    }
    return plans;
}

CreatedPanel CreatePanel(PanelKind kind, QWidget* owner, TFormConfig* config,
                         TfrmSensorValues* values, const QString& field, double rangeMin,
                         double rangeMax) {
    // One line registers a panel class, with its header included above:
    //   case PanelKind::Temp: return make<TfrmTempDisplay>(ARGS);
#define ARGS owner, config, values, field, rangeMin, rangeMax
    // ARGS only shortens the fifteen case lines and is undefined right after the switch.
    switch (kind) {
        case PanelKind::Temp: return make<TfrmTempDisplay>(ARGS);
        case PanelKind::Dewpoint: return make<TfrmDewpointDisplay>(ARGS);
        case PanelKind::Humid: return make<TfrmHumidDisplay>(ARGS);
        case PanelKind::Solar: return make<TfrmSolarDisplay>(ARGS);
        case PanelKind::PrecipIntensity: return make<TfrmPrecipIntensityDisplay>(ARGS);
        case PanelKind::Pressure: return make<TfrmPressureDisplay>(ARGS);
        case PanelKind::Status: return make<TfrmStatusDisplay>(ARGS);
        case PanelKind::Tilt: return make<TfrmTiltDisplay>(ARGS);
        case PanelKind::SolarHours: return make<TfrmSolarHours>(ARGS);
        case PanelKind::PrecipStatus: return make<TfrmPrecipStatusDisplay>(ARGS);
        case PanelKind::SpeedDial: return make<TfrmSpeedDialDisplay>(ARGS);
        case PanelKind::DirDial: return make<TfrmDirDialDisplay>(ARGS);
        case PanelKind::Custom: return make<TfrmCustomDisplay>(ARGS);
        case PanelKind::Depth: return make<TfrmDepthDisplay>(ARGS);
        case PanelKind::Rain: return make<TfrmRainDisplay>(ARGS);
        // Every PanelKind enumerator has a case, so this is reached only by a value outside the
        // enum.
        default:
            break;
    }
#undef ARGS
    debugLine(QStringLiteral("No display panel class ") + PanelClassName(kind) +
              QStringLiteral(" for ") + field + QLatin1Char('.'));
    // The empty result holds two null pointers, which the caller has to test for.
    return {};
}
