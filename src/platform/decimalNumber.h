#pragma once

#include <QString>
#include <optional>

// A decimal number as the program's files and the sensor write it: '.' as
// the separator, blanks around it allowed, no digit grouping ("1,500" is not
// 1500). Nothing for any other text or a value that is not finite.
std::optional<double> parseDecimal(const QString& text);
