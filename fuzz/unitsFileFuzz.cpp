// A units file: bound, read into the lookup table, and every unit looked up and
// converted to every other.
#include <QString>
#include <stdexcept>

#include "config/corvelDeviceUnits.h"
#include "config/deviceUnits.h"
#include "fuzzSupport.h"

extern "C" int LLVMFuzzerInitialize(int* argc, char*** argv) {
    FuzzSupport::initialise(argc, argv);
    return 0;
}

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    TDeviceUnits units;
    try {
        units = TDeviceUnits::FromDocument(Loadsensorunits(FuzzSupport::inputFile(data, size)));
    } catch (const std::runtime_error&) {
        return 0;
    }
    int position = 0;
    QString symbol;
    double result = 0.0;
    for (const TDeviceUnits::Measurement& m : units.Measurements()) {
        units.FindMeasurement(position, m.name);
        const int count = static_cast<int>(m.units.size());
        for (int from = -1; from <= count && from < 8; ++from) {
            if (from >= 0 && from < count) {
                // A second measurement of the same name is never looked up: the
                // position may lie beyond the first one's units.
                try {
                    units.GetUnitSymbol(m.name, from, symbol);
                } catch (const std::out_of_range&) {
                }
                units.FindUnitIndex(m.name, symbol);
            }
            for (int to = -1; to <= count && to < 8; ++to) {
                units.ConvertUnits(result, FieldUnit{m.name, from}, 12.5, FieldUnit{m.name, to});
            }
        }
    }
    units.ConvertUnits(result, FieldUnit{QStringLiteral("TEMP"), 0}, 1.0,
                       FieldUnit{QStringLiteral("SPEED"), 0});
    FuzzSupport::forgetMessages();
    return 0;
}
