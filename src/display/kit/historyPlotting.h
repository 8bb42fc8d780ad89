#pragma once

#include <QList>
#include <QPointF>
#include <vector>

struct HistoryRing;

// The four numbers that take a stored value to the shown unit:
// y = ((value - fromOffset) / fromFactor) x toFactor + toOffset.
struct ConversionFactors {
    double fromOffset = 0.0;
    double fromFactor = 1.0;
    double toOffset = 0.0;
    double toFactor = 1.0;

    double Apply(double value) const {
        return ((value - fromOffset) / fromFactor) * toFactor + toOffset;
    }
};

// The line of a history: runs of consecutive real samples as points (x = the
// sample's place in the ring, 0 oldest; y converted). Failed-second samples
// (-999999), the initial fill and values that do not convert to a finite number
// break the line and are left out.
std::vector<QList<QPointF>> HistorySegments(const HistoryRing& ring,
                                            const ConversionFactors& conversion);

// The vertical range of an automatic axis over the drawn points: their lowest
// and highest value with a margin; a single level gets one unit either side,
// no points at all 0..1.
struct AxisRange {
    double min = 0.0;
    double max = 1.0;
};
AxisRange AutomaticAxis(const std::vector<QList<QPointF>>& segments);
