/*
 * A fixed-length deque that starts full of the initial value; Push appends, caps realCount at the
 * capacity and trims the front back to capacity.
 */
#include "display/kit/historyRing.h"

HistoryRing::HistoryRing(int capacity, const QString& axisCaption, double initialValue)
    : points(static_cast<std::size_t>(capacity), initialValue),
      capacity(capacity),
      axisCaption(axisCaption) {}

void HistoryRing::Push(double value) {
    points.push_back(value);
    if (realCount < capacity) ++realCount;
    while (static_cast<int>(points.size()) > capacity) points.pop_front();
}
