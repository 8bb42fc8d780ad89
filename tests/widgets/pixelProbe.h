#pragma once

#include <QImage>

// Pixel probes for the widget tests: the colours the widgets draw in, and the
// colour of one picture pixel without its alpha.
inline constexpr QRgb White = 0xFFFFFFu;
inline constexpr QRgb Gray = 0x808080u;
inline constexpr QRgb Silver = 0xC0C0C0u;

inline QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }
