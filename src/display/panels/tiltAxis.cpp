/*
 * Maps a panel field to the angle it shows by returning the first table entry whose keyword
 * appears anywhere in the field.
 */
#include "display/panels/tiltAxis.h"

namespace {
constexpr TiltAxis Axes[] = {
    {"XTILT", ReportField::XTilt, "INCLINATION", " (X)"},
    {"YTILT", ReportField::YTilt, "INCLINATION", " (Y)"},
    {"PITCH", ReportField::Pitch, "PITCH", ""},
    {"ROLL", ReportField::Roll, "ROLL", ""},
};
}  // namespace

std::optional<TiltAxis> TiltAxisOf(const QString& field) {
    for (const TiltAxis& axis : Axes) {
        if (field.contains(QLatin1String(axis.needle))) return axis;
    }
    return std::nullopt;
}
