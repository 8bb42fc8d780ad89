#pragma once

#include <span>

// A number format chosen by the size of the number, so that a display line
// keeps about the same width: the first row whose bound the magnitude is below,
// else the last row's format (its bound unused).
struct MagnitudeFormat {
    double below;
    const char* format;
};

const char* FormatForMagnitude(double value, std::span<const MagnitudeFormat> rows);
