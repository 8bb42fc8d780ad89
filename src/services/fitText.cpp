/*
 * Steps the pixel size down from largest, measuring each; reaching smallest ends the loop without
 * measuring it.
 */
#include "services/fitText.h"

#include <QFontMetrics>

int FittingPixelSize(QFont font, const QString& text, int width, int largest, int smallest) {
    int pixels = largest;
    for (; pixels > smallest; --pixels) {
        font.setPixelSize(pixels);
        if (QFontMetrics(font).horizontalAdvance(text) <= width) break;
    }
    return pixels;
}
