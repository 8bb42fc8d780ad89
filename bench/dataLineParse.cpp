// Checksum test and parse of one data line of the preset format, as every
// accepted line goes through them on the GUI thread.
#include <benchmark/benchmark.h>

#include <QCoreApplication>
#include <QString>
#include <QStringList>

#include "config/config.h"
#include "config/reportingFormat.h"
#include "data/sensorValueStore.h"
#include "link/interface.h"
#include "platform/systemDebug.h"
#include "presetSensor.h"

namespace {

// The preset format read from a sensor, its table applied, and a typical line.
struct PresetSetup {
    // Answers the REPORT and UNITS commands that config sends during ReadDeviceSettings in
    // ready().
    PresetAnswers answers;
    TFormConfig config;
    // Declared after config, so config already exists when table is given its address; members
    // initialise in declaration order.
    TfrmReportingFormat table{nullptr, &config};
    // framed adds the leading LF, STX, ETX and the two-digit hex XOR checksum, so this is the
    // exact text a queued line would hold.
    const QString line = framed("Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,");
    SensorValueStore store;

    // The && chain stops at the first failure; connection, interface and table must be set before
    // ReadDeviceSettings. It also requires 10 columns and a line that passes the checksum and
    // parses with a valid temperature, so no benchmark times a rejected line.
    bool ready() {
        config.SetConnection(MODE_CONNECTED, QStringLiteral("1046 \"ORVANTA II\" 2.10 [A] PV=3"));
        config.SetInterface(&answers);
        config.SetReportingFormat(&table);
        return config.ReadDeviceSettings() && config.ApplyReportFormat() == ERR_NONE &&
               table.GetColumnCount() == 10 && TfrmInterface::ValidateChecksum(line) == ERR_NONE &&
               store.parse(line, &table) == ERR_NONE && store.isValid(ReportField::Temp);
    }
};

void BM_ChecksumAndParse(benchmark::State& state) {
    // A no-op sink keeps debug output out of the timing; the previous sink is put back after the
    // loop.
    const SystemDebugSink previous = setSystemDebugSink([](const QString&) {});
    PresetSetup setup;
    // When skipped here, before the loop, the loop body runs no iterations.
    if (!setup.ready()) state.SkipWithError("preset format or sample line not accepted");
    for (auto _ : state) {
        benchmark::DoNotOptimize(TfrmInterface::ValidateChecksum(setup.line));
        // The same store is parsed into on every iteration, so the timing does not include
        // building a new store.
        benchmark::DoNotOptimize(setup.store.parse(setup.line, &setup.table));
    }
    state.SetItemsProcessed(state.iterations());
    setSystemDebugSink(previous);
}
BENCHMARK(BM_ChecksumAndParse)->Unit(benchmark::kNanosecond);

// Parse alone; subtracting this time from BM_ChecksumAndParse gives the cost of the checksum test.
void BM_ParseOnly(benchmark::State& state) {
    const SystemDebugSink previous = setSystemDebugSink([](const QString&) {});
    PresetSetup setup;
    if (!setup.ready()) state.SkipWithError("preset format or sample line not accepted");
    for (auto _ : state) benchmark::DoNotOptimize(setup.store.parse(setup.line, &setup.table));
    state.SetItemsProcessed(state.iterations());
    setSystemDebugSink(previous);
}
BENCHMARK(BM_ParseOnly)->Unit(benchmark::kNanosecond);

}  // namespace

int main(int argc, char** argv) {
    // The Qt application object exists before any benchmark builds its setup and outlives all of
    // them.
    QCoreApplication app(argc, argv);
    benchmark::Initialize(&argc, argv);
    benchmark::RunSpecifiedBenchmarks();
    benchmark::Shutdown();
    return 0;
}
