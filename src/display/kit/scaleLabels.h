#pragma once

#include <QRect>
#include <QSize>
#include <QString>
#include <array>

// The six scale labels beside a bar gauge, at 0, 20, 40, 60, 80 and 100 % of
// the range: index 0 is the bottom label, index 5 the top one.
inline constexpr int ScaleLabelCount = 6;

// One way of writing a scale value: a printf format taking the double, or,
// with roundedInt, a format taking the value rounded half away from zero as an
// int ("%03i").
struct ScaleFormat {
    const char* format = nullptr;
    bool roundedInt = false;
};

// A panel's choice of format by the span (gaugeMax - gaugeMin): wide for a span
// of 10 or more; narrow below 10 and tiny below 1 where the panel has them (a
// missing one falls back to the next wider).
struct ScaleRule {
    ScaleFormat wide;
    ScaleFormat narrow{};
    ScaleFormat tiny{};

    const ScaleFormat& For(double span) const;
};

// gaugeMin + span x 0, 0.2, ... 1.
std::array<double, ScaleLabelCount> ScaleValues(double gaugeMin, double gaugeMax);
QString FormatScaleValue(const ScaleFormat& format, double value);
std::array<QString, ScaleLabelCount> ScaleTexts(double gaugeMin, double gaugeMax,
                                                const ScaleRule& rule);

// Where the six labels go beside the bar rectangle: all at one left edge, the
// top label level with the bar's top margin, then evenly down to the bottom one.
// labelSize is the top label's size, which serves for all six.
struct ScalePlacement {
    int left = 0;
    std::array<int, ScaleLabelCount> tops{};  // index 0 = bottom label
};
ScalePlacement PlaceScaleLabels(const QRect& bar, QSize labelSize);
