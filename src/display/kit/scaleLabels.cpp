/*
 * Produces the texts and positions of the six scale labels beside a bar gauge. ScaleTexts picks
 * one format by the span through ScaleRule::For, computes six evenly spaced values and formats
 * each. PlaceScaleLabels takes the bar rectangle and one label's size and gives a shared left edge
 * and six tops, index 0 at the bottom.
 */
#include "display/kit/scaleLabels.h"

#include <cmath>

#include "display/kit/panelText.h"

const ScaleFormat& ScaleRule::For(double span) const {
    // Trace: span 0.5 takes tiny, else narrow, else wide; span 5 takes narrow, else tiny, else
    // wide. A negative span (max below min) counts as below 1.
    if (span < 1 && tiny.format) return tiny;
    if (span < 10 && narrow.format) return narrow;
    if (span < 10 && tiny.format) return tiny;
    return wide;
}

std::array<double, ScaleLabelCount> ScaleValues(double gaugeMin, double gaugeMax) {
    static constexpr double fractions[ScaleLabelCount] = {0.0, 0.2, 0.4, 0.6, 0.8, 1.0};
    const double span = gaugeMax - gaugeMin;
    std::array<double, ScaleLabelCount> values{};
    // Example: min 0 and max 50 give 0, 10, 20, 30, 40, 50.
    for (int i = 0; i < ScaleLabelCount; ++i) values[i] = gaugeMin + span * fractions[i];
    return values;
}

QString FormatScaleValue(const ScaleFormat& format, double value) {
    // A format left null yields empty texts for all six labels.
    if (!format.format) return {};
    // Example: "%03i" with 7.5 rounds to 8 and gives "008".
    if (format.roundedInt) return FormatInteger(format.format, RoundHalfAway(value));
    return FormatNumber(format.format, value);
}

std::array<QString, ScaleLabelCount> ScaleTexts(double gaugeMin, double gaugeMax,
                                                const ScaleRule& rule) {
    const ScaleFormat& format = rule.For(gaugeMax - gaugeMin);
    const auto values = ScaleValues(gaugeMin, gaugeMax);
    std::array<QString, ScaleLabelCount> texts;
    for (int i = 0; i < ScaleLabelCount; ++i) texts[i] = FormatScaleValue(format, values[i]);
    return texts;
}

ScalePlacement PlaceScaleLabels(const QRect& bar, QSize labelSize) {
    const double height = bar.height();
    const double margin = height * 0.05;
    // Example: bar height 200 gives a margin of 10 and a step of 36, so the label centres span bar
    // top + 10 to bar top + 190.
    const double step = (height - 2 * margin) * 0.2;
    // Half the label height is an integer division; bar top 8, label height 15 and margin 10 give
    // 8 - 7 + 10 = 11.
    const int top = static_cast<int>(std::trunc(bar.top() - labelSize.height() / 2 + margin));
    ScalePlacement placement;
    // Labels end 4 pixels left of the bar.
    placement.left = bar.left() - labelSize.width() - 4;
    for (int i = 0; i < ScaleLabelCount; ++i) {
        // The top label (index 5) sits at top, each lower one a step further down.
        placement.tops[i] = static_cast<int>(std::trunc(top + (ScaleLabelCount - 1 - i) * step));
    }
    return placement;
}
