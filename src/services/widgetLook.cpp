/*
 * Helps style widgets: colour text for style sheets, filled backgrounds, and button captions
 * shrunk, or broken onto two lines, to fit a width.
 */
#include "services/widgetLook.h"

#include "services/fitText.h"

#include <QAbstractButton>
#include <QFontMetrics>
#include <QPalette>
#include <QStringList>
#include <QWidget>

QString RgbText(const QColor& colour) {
    // For example, QColor(0,189,213) gives "rgb(0,189,213)"; the alpha value is dropped.
    return QStringLiteral("rgb(%1,%2,%3)").arg(colour.red()).arg(colour.green()).arg(colour.blue());
}

void FillBackground(QWidget* widget, const QColor& colour) {
    QPalette palette = widget->palette();
    palette.setColor(QPalette::Window, colour);
    widget->setPalette(palette);
    // Without auto-fill, the palette's Window colour is never painted behind the widget.
    widget->setAutoFillBackground(true);
}

namespace {

constexpr int SmallestPixels = 8;
constexpr int SmallestOneLinePixels = 9;

// The largest size from maxPixels down to smallest at which every line fits; smallest when none.
int fittingPixels(const QFont& font, const QStringList& lines, int maxPixels, int smallest,
                  int width) {
    int pixels = maxPixels;
    // The smallest size any line needs wins, so line sizes of 14 and 11 give 11.
    for (const QString& line : lines)
        pixels = qMin(pixels, FittingPixelSize(font, line, width, maxPixels, smallest));
    return pixels;
}

// The text in two lines, broken at the blank nearest its middle; the text itself without one.
QString brokenInTwo(const QString& text) {
    qsizetype best = -1;
    for (qsizetype i = 0; i < text.size(); ++i) {
        // Only a strictly closer blank replaces the current one, so ties keep the earlier blank.
        // In "ab cd ef", whose middle is 4, the blank at 5 beats the one at 2, giving "ab cd\nef".
        if (text[i] == QLatin1Char(' ') &&
            (best < 0 || qAbs(i - text.size() / 2) < qAbs(best - text.size() / 2))) {
            best = i;
        }
    }
    if (best < 0) return text;
    return text.left(best) + QLatin1Char('\n') + text.mid(best + 1);
}

}  // namespace

void SetFittedCaption(QAbstractButton* button, const QString& text, int maxPixels, int width,
                      bool twoLines) {
    QFont font = button->font();
    font.setBold(true);
    QString shown = text;
    int pixels = fittingPixels(font, {text}, maxPixels, SmallestPixels, width);
    // Two lines are tried only when one line would fall below 9 pixels and the text has a blank;
    // each half is then fitted separately.
    if (pixels < SmallestOneLinePixels && twoLines && brokenInTwo(text) != text) {
        shown = brokenInTwo(text);
        pixels =
            fittingPixels(font, shown.split(QLatin1Char('\n')), maxPixels, SmallestPixels, width);
    }
    font.setPixelSize(pixels);
    button->setFont(font);
    button->setText(shown);
}
