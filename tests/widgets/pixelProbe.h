#pragma once

#include <QImage>

// Pixel probes for the widget tests: the colours the widgets draw in, and the
// colour of one picture pixel without its alpha.
inline constexpr QRgb White = 0xFFFFFFu;
inline constexpr QRgb Gray = 0x808080u;
inline constexpr QRgb Silver = 0xC0C0C0u;

inline QRgb at(const QImage& image, int x, int y) { return image.pixel(x, y) & 0xFFFFFFu; }

// Pixels of row y, from x0 to x1, whose colour is neither (nearly) the one at x0
// nor the one at x1: the blur band of an edge between two flat colours.
inline int bandAcross(const QImage& image, int y, int x0, int x1) {
    const QRgb from = image.pixel(x0, y);
    const QRgb to = image.pixel(x1, y);
    const auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 &&
               qAbs(qBlue(a) - qBlue(b)) <= 8 && qAbs(qAlpha(a) - qAlpha(b)) <= 8;
    };
    int band = 0;
    for (int x = qMin(x0, x1); x <= qMax(x0, x1); ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (!near(pixel, from) && !near(pixel, to)) ++band;
    }
    return band;
}
