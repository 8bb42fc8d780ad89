#pragma once

#include <QString>
#include <cstdint>

// A unit reference: a measurement of the units file and the position of one of
// its units (-1 when the unit text was not found there).
struct FieldUnit {
    QString measurement;
    std::int32_t unitId = -1;

    friend bool operator==(const FieldUnit&, const FieldUnit&) = default;
};
