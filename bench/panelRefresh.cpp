// One refresh tick of the live display: every panel's UpdateData, then every
// panel's UpdateDisplay, over 60 panels built from the panel kit, averaging ten
// minutes at the preset 60 ms refresh (10000 samples per average). The first
// two keep the window hidden and measure the tick's own work; the "Painted"
// ones show the window (offscreen) and repaint all of it after every tick.
#include <benchmark/benchmark.h>

#include <QApplication>
#include <QCoreApplication>
#include <QString>
#include <QWidget>
#include <clocale>
#include <functional>
#include <memory>
#include <vector>

#include "config/config.h"
#include "config/reportingFormat.h"
#include "data/sensorValues.h"
#include "display/formStatus.h"
#include "display/kit/average.h"
#include "display/kit/extremesTracker.h"
#include "display/kit/historicPlot.h"
#include "display/kit/panelFonts.h"
#include "display/kit/panelForm.h"
#include "display/kit/panelLabel.h"
#include "display/kit/panelText.h"
#include "display/kit/staleness.h"
#include "display/kit/vdisplay.h"
#include "display/panels/dewpointDisplay.h"
#include "display/panels/humidDisplay.h"
#include "display/panels/tempDisplay.h"
#include "fixtures/fakeMainWindow.h"
#include "link/interface.h"
#include "platform/systemDebug.h"
#include "presetSensor.h"
#include "services/guiSettings.h"
#include "services/lang.h"

namespace {

// Also sets the window width: 60 panels at 90 px steps give 5400 px.
constexpr int PanelCount = 60;
// Ten minutes is 600000 ms, and at one sample per 60 ms that is 10000 samples.
constexpr int TenMinutesAt60Ms = 10000;

using Getter = std::function<int(const TfrmSensorValues&, double&, FieldUnit&)>;

// A gauge-style panel made of the kit's pieces: the shared form, staleness,
// moving average, unit conversion, extremes and their lines, history feed.
class KitPanel final : public TPanelForm, public VDisplay {
public:
    // The staleness limit comes from StalenessCounter::LimitFor(60); the plot is created with
    // owner, not with this panel.
    KitPanel(QWidget* owner, TFormConfig* config, TfrmSensorValues* values, TLanguage* language,
             ReportField field, Getter getter, FieldUnit shown, QString unit)
        : TPanelForm(owner, {"frmKitPanel", "LabelTitle", "LabelValue", "LabelMin", "LabelMax"}),
          config_(config),
          values_(values),
          language_(language),
          field_(field),
          getter_(std::move(getter)),
          shown_(std::move(shown)),
          unit_(std::move(unit)),
          stale_(StalenessCounter::LimitFor(60)),
          plot_(new TfrmHistoricPlot(owner, QStringLiteral("Kit"), 0xFF0000, -1e10)) {}

    // On a failed read, only the staleness counter changes, so value_ and the extremes keep their
    // last values. On success, the raw value is averaged first, and the averaged value, not the
    // raw one, is converted from the received unit to the shown unit before it reaches the
    // extremes.
    void UpdateData() override {
        double raw = 0.0;
        FieldUnit unit;
        if (getter_(*values_, raw, unit) != 0) {
            stale_.Failed();
            return;
        }
        stale_.Succeeded();
        received_ = unit;
        lastRaw_ = raw;
        averager_.Add(raw, averaged_);
        config_->ConvertUnits(value_, received_, averaged_, shown_);
        extremes_.Take(value_);
    }
    // The bool argument is ignored. Text colour follows freshness, and the value and both extreme
    // labels are hidden when the field is not present in the values.
    void UpdateDisplay(bool) override {
        const bool fresh = stale_.CheckFresh();
        const bool present = values_->IsPresent(field_);
        valueLabel->SetTextColour(PanelFonts::ColourFor(fresh));
        valueLabel->setVisible(present);
        minLabel->setVisible(present);
        maxLabel->setVisible(present);
        valueLabel->setText(FormatNumberUnit("%.1f%s", value_, unit_));
        const ExtremeLines lines = ExtremeLines::Of(*language_, extremes_, " %.1f%s", unit_, true);
        minLabel->setText(lines.min);
        maxLabel->setText(lines.max);
    }
    // Resizes the averager, then fills it with lastRaw_; when ready() calls this, no UpdateData
    // has run yet, so lastRaw_ is still 0.0.
    void SetAveraging(int samples) override {
        averager_.SetSize(static_cast<std::uint32_t>(samples));
        averager_.Fill(lastRaw_);
    }
    // Restarts both extremes from the current shown value.
    void ResetMarkers() override { extremes_.ResetTo(value_); }
    void SaveSettings() override {}
    // Plots averaged_, which is in the received unit and not the converted value_.
    void AddToHistoricPlot() override { plot_->AddSample(stale_.HistorySample(averaged_)); }
    void LoadSettings(TfrmGuiSettings&) override {}
    void Resize(const QWidget& scrollBox, const PanelLayout& layout) override {
        ResizeTo(scrollBox, layout, 88, 3.0 / 8.0);
    }

private:
    TFormConfig* config_;
    TfrmSensorValues* values_;
    TLanguage* language_;
    ReportField field_;
    Getter getter_;
    FieldUnit shown_;
    QString unit_;
    // Set only on a successful read; it is the source unit for ConvertUnits.
    FieldUnit received_;
    StalenessCounter stale_;
    ExtremesTracker extremes_;
    TAverage averager_;
    TfrmHistoricPlot* plot_;
    // lastRaw_ and averaged_ are in the received unit, value_ in the shown unit.
    double lastRaw_ = 0.0;
    double averaged_ = 0.0;
    double value_ = 0.0;
};

// Members are destroyed in reverse order, so window goes before values, language, table and
// config, which the panels hold pointers to. The panels vector never deletes what it points to.
struct LiveDisplay {
    PresetAnswers answers;
    TFormConfig config;
    TfrmReportingFormat table{nullptr, &config};
    // Built from applicationDirPath, so a Qt application object must already exist when a
    // LiveDisplay is constructed.
    TLanguage language{nullptr, QCoreApplication::applicationDirPath() + "/translations.xml"};
    std::unique_ptr<TfrmSensorValues> values;
    QWidget window;
    std::vector<VDisplay*> panels;

    // Kit-built stand-in panels, or the gauge panels themselves: a third each of
    // temperature (with its dew-point line), dew-point and humidity panels.
    bool ready(bool gaugePanels = false) {
        config.SetConnection(MODE_CONNECTED, QStringLiteral("1046 \"ORVANTA II\" 2.10 [A] PV=3"));
        config.SetInterface(&answers);
        config.SetReportingFormat(&table);
        if (!config.ReadDeviceSettings() || config.ApplyReportFormat() != ERR_NONE) return false;
        // Built only once the format has been applied to table, which it reads through.
        values = std::make_unique<TfrmSensorValues>(nullptr, nullptr, &table, nullptr, &language);
        // One line parsed before any panel exists, so every getter has data on the first tick; no
        // benchmark parses again, so each tick reads the same values.
        if (values->ParseLine(framed("Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,")) !=
            ERR_NONE) {
            return false;
        }
        struct Kind {
            ReportField field;
            Getter getter;
            FieldUnit shown;
            const char* unit;
        };
        const Kind kinds[] = {
            {ReportField::Temp,
             [](const TfrmSensorValues& v, double& x, FieldUnit& u) { return v.GetTemp(x, u); },
             {"TEMP", 2},
             "°F"},
            {ReportField::Dewpoint,
             [](const TfrmSensorValues& v, double& x, FieldUnit& u) { return v.GetDewpoint(x, u); },
             {"TEMP", 0},
             "°C"},
            {ReportField::Press,
             [](const TfrmSensorValues& v, double& x, FieldUnit& u) { return v.GetPress(x, u); },
             {"PRESS", 3},
             "inHg"},
            {ReportField::Speed,
             [](const TfrmSensorValues& v, double& x, FieldUnit& u) { return v.GetSpeed(x, u); },
             {"SPEED", 1},
             "kts"},
        };
        // Kit panels cycle through the four kinds with i % 4, giving 15 of each; gauge panels
        // follow i % 3. For example, i = 7 gives a speed kit panel (7 % 4 = 3) or a dew-point
        // gauge (7 % 3 = 1).
        for (int i = 0; i < PanelCount; ++i) {
            const Kind& kind = kinds[i % 4];
            QWidget* widget = nullptr;
            VDisplay* panel = nullptr;
            if (!gaugePanels) {
                auto* kit = new KitPanel(&window, &config, values.get(), &language, kind.field,
                                         kind.getter, kind.shown, QString::fromUtf8(kind.unit));
                widget = kit;
                panel = kit;
            } else if (i % 3 == 0) {
                auto* temp = new TfrmTempDisplay(&window, &config, values.get(), "TEMP", -35, 70);
                widget = temp;
                panel = temp;
            } else if (i % 3 == 1) {
                auto* dew =
                    new TfrmDewpointDisplay(&window, &config, values.get(), "DEWPOINT", -35, 70);
                widget = dew;
                panel = dew;
            } else {
                auto* humid = new TfrmHumidDisplay(&window, &config, values.get(), "RH", 0, 100);
                widget = humid;
                panel = humid;
            }
            // Panels sit side by side; the last one, i = 59, is placed at x = 5310, inside the
            // 5400 px window.
            widget->move(i * 90, 0);
            panels.push_back(panel);
        }
        window.resize(PanelCount * 90, 595);
        // A local widget used only as the size reference for Resize; it is destroyed when ready()
        // returns.
        QWidget scrollBox;
        scrollBox.resize(window.width(), 485);
        for (VDisplay* panel : panels) {
            // The 10000-sample averaging is set before any tick, so every timed UpdateData
            // averages over the full window.
            panel->SetAveraging(TenMinutesAt60Ms);
            panel->Resize(scrollBox, PanelLayout{PanelCount, 0, window.width()});
        }
        return true;
    }
};

// All UpdateData calls run before any UpdateDisplay, the order a refresh tick uses. The window is
// never shown, so no painting is timed.
void BM_RefreshTick(benchmark::State& state) {
    const SystemDebugSink previous = setSystemDebugSink([](const QString&) {});
    LiveDisplay display;
    if (!display.ready()) state.SkipWithError("preset format or sample line not accepted");
    for (auto _ : state) {
        for (VDisplay* panel : display.panels) panel->UpdateData();
        for (VDisplay* panel : display.panels) panel->UpdateDisplay(true);
    }
    // Items count panel updates: 60 per tick.
    state.SetItemsProcessed(state.iterations() * PanelCount);
    setSystemDebugSink(previous);
}
BENCHMARK(BM_RefreshTick)->Unit(benchmark::kMicrosecond);

// The same tick over the temperature, dew-point and humidity panels, with their
// bar gauges drawn into their pictures (the temperature panel averages twice).
void BM_RefreshTickGaugePanels(benchmark::State& state) {
    const SystemDebugSink previous = setSystemDebugSink([](const QString&) {});
    LiveDisplay display;
    if (!display.ready(true)) state.SkipWithError("preset format or sample line not accepted");
    for (auto _ : state) {
        for (VDisplay* panel : display.panels) panel->UpdateData();
        for (VDisplay* panel : display.panels) panel->UpdateDisplay(true);
    }
    state.SetItemsProcessed(state.iterations() * PanelCount);
    setSystemDebugSink(previous);
}
BENCHMARK(BM_RefreshTickGaugePanels)->Unit(benchmark::kMicrosecond);

// The 60 gauge panels shown, with the whole window painted after each tick.
void BM_RefreshTickGaugePanelsPainted(benchmark::State& state) {
    const SystemDebugSink previous = setSystemDebugSink([](const QString&) {});
    LiveDisplay display;
    if (!display.ready(true)) state.SkipWithError("preset format or sample line not accepted");
    // Showing the window and handling the pending events before the loop keeps the first show and
    // layout out of the timing; repaint() then paints at once on each iteration.
    display.window.show();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        for (VDisplay* panel : display.panels) panel->UpdateData();
        for (VDisplay* panel : display.panels) panel->UpdateDisplay(true);
        display.window.repaint();
    }
    state.SetItemsProcessed(state.iterations() * PanelCount);
    setSystemDebugSink(previous);
}
BENCHMARK(BM_RefreshTickGaugePanelsPainted)->Unit(benchmark::kMicrosecond);

// The live-display window itself on the preset report, with the program's own
// panels and default settings: its refresh tick, then a repaint of the window.
void BM_RefreshTickPresetReportPainted(benchmark::State& state) {
    const SystemDebugSink previous = setSystemDebugSink([](const QString&) {});
    FakeMainWindow mainWindow;
    TfrmGuiSettings settings;
    // Either a missing settings file or a rejected format skips the benchmark.
    if (!settings.Load(QCoreApplication::applicationDirPath() + "/NimbaloDefaultSettings.zsf")) {
        state.SkipWithError("default settings not found");
    }
    mainWindow.settings = &settings;
    LiveDisplay display;
    if (!display.ready(true)) state.SkipWithError("preset format or sample line not accepted");
    // Declared after display, so it is destroyed first, while the config and values it was given
    // still exist.
    TFormStatus window;
    window.SetConfig(&display.config);
    window.SetSensorValues(display.values.get());
    window.Start(MODE_CONNECTED, QStringLiteral("1046 \"ORVANTA II\" 2.10 [A] PV=3"));
    window.resize(1200, 625);
    window.show();
    window.BitBtnMarkersOnClick();
    QCoreApplication::processEvents();
    for (auto _ : state) {
        // The timer slot is called directly, so each iteration is exactly one tick, whatever
        // refresh interval is set.
        window.tmrRefreshTimer();
        window.repaint();
    }
    // Reports how many panels the window built; no item count is set, so only the time per tick is
    // reported.
    state.counters["panels"] = window.DisplayCount();
    setSystemDebugSink(previous);
}
BENCHMARK(BM_RefreshTickPresetReportPainted)->Unit(benchmark::kMicrosecond);

}  // namespace

int main(int argc, char** argv) {
    // Defaults to the offscreen platform unless one is already chosen; it must be set before
    // QApplication is built.
    if (qEnvironmentVariableIsEmpty("QT_QPA_PLATFORM")) qputenv("QT_QPA_PLATFORM", "offscreen");
    QApplication app(argc, argv);
    // Reset after QApplication is built, so that "%.1f"-style formatting in the panels uses a dot
    // as the decimal point.
    std::setlocale(LC_NUMERIC, "C");
    benchmark::Initialize(&argc, argv);
    // An argument the benchmark library does not know ends the run with status 1 instead of being
    // ignored.
    if (benchmark::ReportUnrecognizedArguments(argc, argv)) return 1;
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
