/*
 * Copies the units document into plain vectors once, then answers lookups and conversions from
 * those copies. Both conversion entry points share resolve. It checks that both references name
 * the same measurement and valid unit positions, then hands back pointers into the stored vectors.
 * Those pointers are used at once and never kept.
 */
#include "config/deviceUnits.h"

#include <stdexcept>

#include "config/corvelDeviceUnits.h"
#include "link/resultCodes.h"
#include "services/debugWin.h"

TDeviceUnits TDeviceUnits::FromDocument(const TXMLsensorunitsType& root) {
    TDeviceUnits table;
    const int count = root.Count();
    table.measurements_.reserve(count);
    for (int m = 0; m < count; ++m) {
        // Get_measurement cannot throw here because m stays below Count(); reading names and
        // values through the binding may add missing elements to the document in memory.
        const TXMLmeasurementType element = root.Get_measurement(m);
        Measurement measurement;
        measurement.name = element.Get_name();
        const int unitCount = element.Count();
        measurement.units.reserve(unitCount);
        for (int u = 0; u < unitCount; ++u) {
            const TXMLunitType unitElement = element.Get_unit(u);
            Unit unit;
            unit.symbol = unitElement.Get_symbol();
            bool factorOk = false;
            bool offsetOk = false;
            unit.factor = unitElement.Get_factor(&factorOk);
            unit.offset = unitElement.Get_offset(&offsetOk);
            // A zero factor is rejected because ConvertUnits divides by the source unit's factor.
            unit.valid = factorOk && offsetOk && unit.factor != 0.0;
            measurement.units.push_back(unit);
        }
        table.measurements_.push_back(std::move(measurement));
    }
    return table;
}

// A file holds a handful of measurements: a scan beats hashing the name.
const TDeviceUnits::Measurement* TDeviceUnits::find(const QString& name) const {
    for (const Measurement& measurement : measurements_) {
        if (measurement.name == name) return &measurement;
    }
    return nullptr;
}

bool TDeviceUnits::FindMeasurement(int& position, const QString& name) const {
    const Measurement* found = find(name);
    if (!found) return false;
    // find returns an address inside measurements_, so its difference from the vector start is the
    // index.
    position = static_cast<int>(found - measurements_.data());
    return true;
}

int TDeviceUnits::FindUnitIndex(const QString& measurement, const QString& symbol) const {
    const Measurement* found = find(measurement);
    if (!found) return -1;
    for (std::size_t i = 0; i < found->units.size(); ++i) {
        debugLine(found->units[i].symbol);
        if (found->units[i].symbol == symbol) return static_cast<int>(i);
    }
    return -1;
}

bool TDeviceUnits::GetUnitSymbol(const QString& measurement, int index, QString& symbol) const {
    const Measurement* found = find(measurement);
    if (!found) return false;
    if (index < 0 || index >= static_cast<int>(found->units.size())) {
        throw std::out_of_range(QStringLiteral("Unit index %1 is not a unit of measurement %2")
                                    .arg(index)
                                    .arg(measurement)
                                    .toStdString());
    }
    symbol = found->units[index].symbol;
    return true;
}

int TDeviceUnits::resolve(const FieldUnit& from, const FieldUnit& to, const Unit*& fromUnit,
                          const Unit*& toUnit) const {
    // Names are compared before the lookup, so two different unknown measurements report a
    // mismatch, not a missing measurement.
    if (from.measurement != to.measurement) return ERROR_UNIT_TYPE_MISMATCH;
    const Measurement* found = find(from.measurement);
    if (!found) {
        debugLine(QStringLiteral("ERROR_UNIT_TYPE_NOT_FOUND"));
        return ERROR_UNIT_TYPE_NOT_FOUND;
    }
    // A unitId of -1 (unit text not found) and a unit marked invalid both fail here, so the
    // formula never sees a zero or unread factor.
    const auto usable = [found](std::int32_t id) {
        return id >= 0 && id < static_cast<std::int32_t>(found->units.size()) &&
               found->units[id].valid;
    };
    if (!usable(from.unitId) || !usable(to.unitId)) {
        debugLine(QStringLiteral("ERROR_UNIT_ID_OUT_OF_RANGE"));
        return ERROR_UNIT_ID_OUT_OF_RANGE;
    }
    fromUnit = &found->units[from.unitId];
    toUnit = &found->units[to.unitId];
    return ERR_NONE;
}

int TDeviceUnits::ConvertUnits(double& result, const FieldUnit& from, double value,
                               const FieldUnit& to) const {
    const Unit* f = nullptr;
    const Unit* t = nullptr;
    const int code = resolve(from, to, f, t);
    if (code != ERR_NONE) return code;
    // Goes from the source unit back to the reference quantity, then into the target unit: with C
    // at factor 1, offset 0 and F at factor 1.8, offset 32, 100 C gives ((100 - 0) / 1) * 1.8 + 32
    // = 212 F.
    result = ((value - f->offset) / f->factor) * t->factor + t->offset;
    return ERR_NONE;
}

int TDeviceUnits::GetConversionFactors(const FieldUnit& from, const FieldUnit& to,
                                       double& fromOffset, double& fromFactor, double& toOffset,
                                       double& toFactor) const {
    const Unit* f = nullptr;
    const Unit* t = nullptr;
    const int code = resolve(from, to, f, t);
    if (code != ERR_NONE) return code;
    // The outputs are written only after resolve succeeds, so on failure all four keep their
    // previous values.
    fromOffset = f->offset;
    fromFactor = f->factor;
    toOffset = t->offset;
    toFactor = t->factor;
    return ERR_NONE;
}
