#pragma once

#include <QString>
#include <deque>

// One of the history chart's fixed-length histories, oldest sample first. It
// starts full of the chart's initial value and counts the real samples pushed
// since, so that the chart can leave the initial fill out of its line.
struct HistoryRing {
    HistoryRing(int capacity, const QString& axisCaption, double initialValue);

    // Appends the sample and drops the oldest ones beyond the capacity.
    void Push(double value);
    // Entries at index below this are still the initial fill.
    int FirstReal() const { return static_cast<int>(points.size()) - realCount; }

    std::deque<double> points;
    int capacity;
    QString axisCaption;
    int realCount = 0;  // real samples among points
};
