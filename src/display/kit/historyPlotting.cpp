/*
 * Turns a history ring into drawable line runs and picks the vertical range for an automatic axis;
 * the chart's PlotSelected calls these two in that order.
 */
#include "display/kit/historyPlotting.h"

#include <algorithm>
#include <cmath>

#include "display/kit/historyRing.h"
#include "display/kit/staleness.h"

std::vector<QList<QPointF>> HistorySegments(const HistoryRing& ring,
                                            const ConversionFactors& conversion) {
    std::vector<QList<QPointF>> segments;
    QList<QPointF> run;
    const int first = ring.FirstReal();
    for (int i = 0; i < static_cast<int>(ring.points.size()); ++i) {
        const double value = ring.points[static_cast<std::size_t>(i)];
        const double y = conversion.Apply(value);
        // Example: with 60 points and 3 real samples, FirstReal is 57, so indexes 0..56 are
        // skipped; a failed sample at 58 then ends the run, giving the separate segments [57] and
        // [59].
        if (i < first || value == StalenessCounter::FailedSample || !std::isfinite(y)) {
            if (!run.isEmpty()) segments.push_back(std::move(run));
            run = {};
            continue;
        }
        run.append(QPointF(i, y));
    }
    if (!run.isEmpty()) segments.push_back(std::move(run));
    return segments;
}

AxisRange AutomaticAxis(const std::vector<QList<QPointF>>& segments) {
    bool any = false;
    double lo = 0.0;
    double hi = 0.0;
    for (const auto& run : segments) {
        for (const QPointF& p : run) {
            lo = any ? std::min(lo, p.y()) : p.y();
            hi = any ? std::max(hi, p.y()) : p.y();
            any = true;
        }
    }
    if (!any) return {};
    // Points at 10 and 20 give a margin of 0.5 and a range of 9.5..20.5; points all at 5 give
    // 4..6.
    if (hi == lo) return {lo - 1.0, hi + 1.0};
    const double margin = (hi - lo) * 0.05;
    return {lo - margin, hi + margin};
}
