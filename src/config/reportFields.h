#pragma once

#include <array>
#include <cstddef>

// The report keywords the program knows, in one table. Each row:
//   PLAIN(Key, keyword, alternative, kind)        no unit; has a presence operation
//   HIDDEN(Key, keyword)                          number, no unit, no presence operation
//   UNIT(Key, keyword, alternative, measurement)  number with a unit of that measurement
//   AXIS(Key, keyword)                            wind axis: a number in SPEED's unit
// Key names the keyword's operations (GetDirColumn, IsDirPresent). The
// alternative is looked up only when the keyword itself is not in the format.
// The analog and digital inputs AN1-AN10 and DIG1-DIG10 are kept apart.
#define NIMBALO_REPORT_FIELDS(PLAIN, HIDDEN, UNIT, AXIS) \
    UNIT(Speed, "SPEED", "", "SPEED")                    \
    PLAIN(Dir, "DIR", "", Number)                        \
    AXIS(UAxis, "U-AXIS")                                \
    AXIS(VAxis, "V-AXIS")                                \
    AXIS(WAxis, "W-AXIS")                                \
    UNIT(Press, "PRESS", "PRESSURE", "PRESS")            \
    UNIT(Temp, "TEMP", "", "TEMP")                       \
    PLAIN(Humid, "HUMID", "RH", Number)                  \
    PLAIN(HeatStat, "HEATSTAT", "", Text)                \
    PLAIN(Status, "STATUS", "", Text)                    \
    UNIT(Dewpoint, "DEWPOINT", "", "TEMP")               \
    UNIT(Prt, "PRT", "", "TEMP")                         \
    UNIT(PrecipT, "PRECIPT", "", "RAIN")                 \
    UNIT(PrecipI, "PRECIPI", "", "PRECIPINTENSITY")      \
    PLAIN(PrecipS, "PRECIPS", "", YesNo)                 \
    UNIT(CSpeed, "CSPEED", "", "SPEED")                  \
    PLAIN(CDir, "CDIR", "", Number)                      \
    PLAIN(WindStat, "WINDSTAT", "", Text)                \
    PLAIN(GpsLocation, "GPSLOCATION", "", Text)          \
    PLAIN(GpsStatus, "GPSSTATUS", "", Text)              \
    UNIT(WChill, "WCHILL", "", "TEMP")                   \
    UNIT(HeatIdx, "HEATIDX", "", "TEMP")                 \
    PLAIN(AirDens, "AIRDENS", "", Number)                \
    UNIT(WbTemp, "WBTEMP", "", "TEMP")                   \
    UNIT(Wwbt, "WWBT", "", "TEMP")                       \
    UNIT(Bgt, "BGT", "", "TEMP")                         \
    UNIT(Wbgt, "WBGT", "", "TEMP")                       \
    UNIT(Wbgtd, "WBGTD", "", "TEMP")                     \
    PLAIN(Sunr, "SUNR", "", Text)                        \
    PLAIN(Snoon, "SNOON", "", Text)                      \
    PLAIN(Suns, "SUNS", "", Text)                        \
    PLAIN(Sunp, "SUNP", "", Text)                        \
    PLAIN(Twic, "TWIC", "", Text)                        \
    PLAIN(Twin, "TWIN", "", Text)                        \
    PLAIN(Twia, "TWIA", "", Text)                        \
    PLAIN(Time, "TIME", "", Text)                        \
    UNIT(Pasl, "PASL", "", "PRESS")                      \
    UNIT(Pqnh, "PQNH", "", "PRESS")                      \
    UNIT(Pstn, "PSTN", "", "PRESS")                      \
    PLAIN(GpsHeading, "GPSHEADING", "", Number)          \
    PLAIN(CompassH, "COMPASSH", "", Number)              \
    PLAIN(Heading, "HEADING", "", Number)                \
    HIDDEN(Pitch, "PITCH")                               \
    HIDDEN(Roll, "ROLL")                                 \
    UNIT(GpsSpeed, "GPSSPEED", "", "SPEED")              \
    PLAIN(Ah, "AH", "", Number)                          \
    PLAIN(SolarRad, "SOLARRAD", "", Number)              \
    PLAIN(SolarHours, "SOLARHOURS", "", Number)          \
    HIDDEN(XTilt, "XTILT")                               \
    HIDDEN(YTilt, "YTILT")                               \
    PLAIN(ZOrient, "ZORIENT", "", Orientation)           \
    PLAIN(UserInf, "USERINF", "", UserText)              \
    UNIT(AvgSpeed, "AVGSPEED", "", "SPEED")              \
    PLAIN(AvgDir, "AVGDIR", "", Number)                  \
    UNIT(AvgCSpeed, "AVGCSPEED", "", "SPEED")            \
    PLAIN(AvgCDir, "AVGCDIR", "", Number)                \
    UNIT(GustSpeed, "GSPEED", "", "SPEED")               \
    PLAIN(GDir, "GDIR", "", Number)                      \
    UNIT(CGSpeed, "CGSPEED", "", "SPEED")                \
    PLAIN(CGDir, "CGDIR", "", Number)

// What the data-line parser reads from a field.
enum class FieldKind {
    Number,       // a decimal number
    Text,         // the field's text
    YesNo,        // precipitation status
    Orientation,  // orientation text
    UserText,     // text, valid whenever present
};

enum class ReportField : int {
#define NIMBALO_FIELD_ENUM_PLAIN(Key, keyword, alternative, kind) Key,
#define NIMBALO_FIELD_ENUM_HIDDEN(Key, keyword) Key,
#define NIMBALO_FIELD_ENUM_UNIT(Key, keyword, alternative, measurement) Key,
#define NIMBALO_FIELD_ENUM_AXIS(Key, keyword) Key,
    NIMBALO_REPORT_FIELDS(NIMBALO_FIELD_ENUM_PLAIN, NIMBALO_FIELD_ENUM_HIDDEN,
                          NIMBALO_FIELD_ENUM_UNIT, NIMBALO_FIELD_ENUM_AXIS)
#undef NIMBALO_FIELD_ENUM_PLAIN
#undef NIMBALO_FIELD_ENUM_HIDDEN
#undef NIMBALO_FIELD_ENUM_UNIT
#undef NIMBALO_FIELD_ENUM_AXIS
};

struct ReportFieldDescriptor {
    ReportField field;
    const char* keyword;
    const char* alternative;  // "" when none
    FieldKind kind;
    const char* measurement;  // "" when the field has no unit
    bool hasPresenceOperation;
    bool usesSpeedUnit;  // the wind axes: the unit of the SPEED column
};

inline constexpr ReportFieldDescriptor reportFieldTable[] = {
#define NIMBALO_FIELD_ROW_PLAIN(Key, keyword, alternative, kind) \
    {ReportField::Key, keyword, alternative, FieldKind::kind, "", true, false},
#define NIMBALO_FIELD_ROW_HIDDEN(Key, keyword) \
    {ReportField::Key, keyword, "", FieldKind::Number, "", false, false},
#define NIMBALO_FIELD_ROW_UNIT(Key, keyword, alternative, measurement) \
    {ReportField::Key, keyword, alternative, FieldKind::Number, measurement, true, false},
#define NIMBALO_FIELD_ROW_AXIS(Key, keyword) \
    {ReportField::Key, keyword, "", FieldKind::Number, "SPEED", true, true},
    NIMBALO_REPORT_FIELDS(NIMBALO_FIELD_ROW_PLAIN, NIMBALO_FIELD_ROW_HIDDEN, NIMBALO_FIELD_ROW_UNIT,
                          NIMBALO_FIELD_ROW_AXIS)
#undef NIMBALO_FIELD_ROW_PLAIN
#undef NIMBALO_FIELD_ROW_HIDDEN
#undef NIMBALO_FIELD_ROW_UNIT
#undef NIMBALO_FIELD_ROW_AXIS
};

inline constexpr std::size_t reportFieldCount = std::size(reportFieldTable);

constexpr const ReportFieldDescriptor& describe(ReportField field) {
    return reportFieldTable[static_cast<std::size_t>(field)];
}

constexpr bool hasUnit(ReportField field) { return describe(field).measurement[0] != '\0'; }

// Every row sits at its own enum position.
static_assert([] {
    for (std::size_t i = 0; i < reportFieldCount; ++i) {
        if (static_cast<std::size_t>(reportFieldTable[i].field) != i) return false;
    }
    return true;
}());
