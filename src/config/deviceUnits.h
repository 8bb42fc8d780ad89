#pragma once

#include <QString>
#include <vector>

#include "config/fieldUnit.h"

class TXMLsensorunitsType;

// The measurement-units file as plain data, read once: lookups and conversions
// run for every panel on every refresh tick and never touch the document.
// A value in a unit equals the measurement's reference quantity times the
// unit's factor plus its offset.
class TDeviceUnits {
public:
    struct Unit {
        QString symbol;
        double factor = 0.0;
        double offset = 0.0;
        // False when factor or offset is missing, not a finite number, or the factor is 0.
        bool valid = false;
    };
    struct Measurement {
        QString name;
        std::vector<Unit> units;
    };

    TDeviceUnits() = default;
    // Reads every measurement and unit of a bound units document once.
    static TDeviceUnits FromDocument(const TXMLsensorunitsType& root);

    int MeasurementCount() const { return static_cast<int>(measurements_.size()); }
    const std::vector<Measurement>& Measurements() const { return measurements_; }

    // The first measurement of that exact name: true and its position, else position untouched.
    bool FindMeasurement(int& position, const QString& name) const;
    // Position of the first unit of the measurement with that exact symbol, or -1.
    // Writes each symbol compared as a debug line.
    int FindUnitIndex(const QString& measurement, const QString& symbol) const;
    // False (symbol untouched) when the measurement is missing; throws
    // std::out_of_range when the index is not a unit position of the measurement.
    bool GetUnitSymbol(const QString& measurement, int index, QString& symbol) const;

    // 0 and result = ((value - fromOffset) / fromFactor) * toFactor + toOffset;
    // 1 different measurements, 2 measurement not in the file, 3 a unit index not
    // a valid unit of it; the result is untouched on failure.
    int ConvertUnits(double& result, const FieldUnit& from, double value,
                     const FieldUnit& to) const;
    // The four numbers of the same formula, for callers that convert many values.
    int GetConversionFactors(const FieldUnit& from, const FieldUnit& to, double& fromOffset,
                             double& fromFactor, double& toOffset, double& toFactor) const;

private:
    const Measurement* find(const QString& name) const;
    int resolve(const FieldUnit& from, const FieldUnit& to, const Unit*& fromUnit,
                const Unit*& toUnit) const;

    std::vector<Measurement> measurements_;
};
