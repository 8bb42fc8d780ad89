#pragma once

#include <QString>
#include <optional>

#include "config/reportFields.h"

// Which angle a tilt panel shows, by what its field contains.
struct TiltAxis {
    const char* needle;  // the keyword the field contains
    ReportField field;   // the value store's slot
    const char* titleKey;
    const char* titleSuffix;  // after the translated title
};

// The first of XTILT, YTILT, PITCH and ROLL that the field contains, in this
// order (a field holding both XTILT and YTILT is XTILT); none for a field that
// contains none of them.
std::optional<TiltAxis> TiltAxisOf(const QString& field);
