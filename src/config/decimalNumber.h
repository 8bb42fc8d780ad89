#pragma once

#include <QString>
#include <optional>

// A decimal number as the units file and the sensor's answers write it: '.' as
// the separator, blanks around it allowed, no digit grouping ("1,500" is not
// 1500). Nothing for any other text or a value that is not finite.
std::optional<double> parseDecimal(const QString& text);
