#pragma once

#include <QDateTime>
#include <functional>

// The program's wall clock (timestamps, backup file names); tests fix it.
QDateTime clockNow();

using ClockSource = std::function<QDateTime()>;
// Replaces the clock; an empty source restores the system clock. Returns the previous source.
ClockSource setClockSource(ClockSource source);
