/*
 * Keeps one replaceable clock source in a function-local static; an empty source falls back to the
 * system time.
 */
#include "platform/clock.h"

namespace {
ClockSource& source() {
    static ClockSource current;
    return current;
}
}  // namespace

QDateTime clockNow() { return source() ? source()() : QDateTime::currentDateTime(); }

ClockSource setClockSource(ClockSource replacement) {
    ClockSource previous = std::move(source());
    source() = std::move(replacement);
    return previous;
}
