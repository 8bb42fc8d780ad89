#pragma once

#include <cstdint>
#include <limits>

// A running total of a value the store hands out once per data line but lets
// every reader read again on each refresh tick: a line's value is added once,
// told apart from the next line by the store's line number.
class LineTotal {
public:
    // Adds value unless the line with this number was added already.
    void Add(double value, std::int64_t lineNumber);
    // Back to zero; the line already added stays counted.
    void Reset() { total_ = 0.0; }
    double Total() const { return total_; }

private:
    double total_ = 0.0;
    std::int64_t lastLine_ = std::numeric_limits<std::int64_t>::min();
};
