#pragma once

// Measurements and unit symbols the program relies on in the units file. Panels
// that address units by position use the pinned positions; the others look the
// symbols up. A test holds the shipped units file to both lists.
namespace KnownUnits {

inline constexpr char Speed[] = "SPEED";
inline constexpr char Temp[] = "TEMP";
inline constexpr char Press[] = "PRESS";
inline constexpr char Rain[] = "RAIN";
inline constexpr char PrecipIntensity[] = "PRECIPINTENSITY";
inline constexpr char Depth[] = "DEPTH";

struct PinnedUnit {
    const char* measurement;
    int position;
    const char* symbol;
};

// Units used by position (temperature, dew-point, pressure and wind-speed panels).
inline constexpr PinnedUnit pinned[] = {
    {Temp, 0, "C"},     {Temp, 1, "K"},     {Temp, 2, "F"},     {Press, 0, "HPA"},
    {Press, 1, "MBAR"}, {Press, 2, "MMHG"}, {Press, 3, "INHG"}, {Press, 4, "BAR"},
    {Speed, 0, "MS"},   {Speed, 1, "KTS"},  {Speed, 2, "MPH"},  {Speed, 3, "KPH"},
    {Speed, 4, "FPM"},
};

struct NamedUnit {
    const char* measurement;
    const char* symbol;
};

// Units looked up by symbol: the preset UNITS text and the rain, precipitation
// intensity and depth panels.
inline constexpr NamedUnit lookedUp[] = {
    {Speed, "MS"},
    {Press, "HPA"},
    {Temp, "C"},
    {Rain, "MM"},
    {Rain, "IN"},
    {PrecipIntensity, "MM/H"},
    {PrecipIntensity, "IN/H"},
    {Depth, "MM"},
    {Depth, "FT"},
    {Depth, "MT"},
    {Depth, "IN"},
};

}  // namespace KnownUnits
