// Unit conversion as every panel runs it on every refresh tick.
#include <benchmark/benchmark.h>

#include "config/corvelDeviceUnits.h"
#include "config/deviceUnits.h"

namespace {

// Builds a units document in memory: six measurements with five units each. Unit u has symbol
// "U<u>", factor u + 1.5 and offset u; for example, U3 has factor 4.5 and offset 3.
TDeviceUnits sampleUnits() {
    TXMLsensorunitsType root = Newsensorunits();
    const char* names[] = {"TEMP", "PRESS", "SPEED", "RAIN", "PRECIPINTENSITY", "DEPTH"};
    for (const char* name : names) {
        TXMLmeasurementType measurement = root.Add();
        measurement.Set_name(QString::fromLatin1(name));
        for (int u = 0; u < 5; ++u) {
            TXMLunitType unit = measurement.Add();
            unit.Set_symbol(QStringLiteral("U%1").arg(u));
            unit.Set_factor(u + 1.5);
            unit.Set_offset(u);
        }
    }
    return TDeviceUnits::FromDocument(root);
}

void BM_ConvertUnits(benchmark::State& state) {
    const TDeviceUnits units = sampleUnits();
    // Both indices exist, since every measurement has units 0 to 4.
    const FieldUnit from{QStringLiteral("DEPTH"), 0};
    const FieldUnit to{QStringLiteral("DEPTH"), 3};
    double value = 12.5;
    for (auto _ : state) {
        // result is reset and the input value stays 12.5, so every iteration does identical work;
        // both the return value and result go through DoNotOptimize.
        double result = 0;
        benchmark::DoNotOptimize(units.ConvertUnits(result, from, value, to));
        benchmark::DoNotOptimize(result);
    }
    state.SetItemsProcessed(state.iterations());
}
BENCHMARK(BM_ConvertUnits);

}  // namespace

BENCHMARK_MAIN();
