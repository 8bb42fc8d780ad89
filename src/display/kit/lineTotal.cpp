/*
 * Adds a value once per store line number and ignores repeats of the last line number.
 */
#include "display/kit/lineTotal.h"

void LineTotal::Add(double value, std::int64_t lineNumber) {
    if (lineNumber == lastLine_) return;
    lastLine_ = lineNumber;
    total_ += value;
}
