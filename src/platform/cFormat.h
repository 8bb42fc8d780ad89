#pragma once

#include <QString>

// Formats exactly as C's printf does (glibc, "C" numeric locale). Qt's own
// QString::asprintf rounds ties away from zero ("%.0f" of 2.5 gives "3"), where
// printf rounds the exact binary value ("2"); displayed values follow printf.
// %s arguments are UTF-8 (qPrintable), as with QString::asprintf.
QString CFormat(const char* format, ...) __attribute__((format(printf, 1, 2)));
