/*
 * Builds the gauge's scale picture as a Drawing in the same pixel coordinates as the bar area it
 * is given, so the rendered face lines up with a bar drawn over those corners.
 */
#include "widgets/gaugeFace.h"

#include <QPainter>
#include <QPainterPath>
#include <QPen>

namespace {
const QColor TubeFill(0xE8, 0xE8, 0xE8);
const QColor TubeOutline(0x90, 0x90, 0x90);
const QColor Tick(0x80, 0x80, 0x80);
constexpr int TubeMargin = 3;
constexpr int TickLength = 4;
}  // namespace

Drawing GaugeFace(QPoint bottomLeft, QPoint topRight) {
    // The size argument is unused: the corners alone place the drawing, and RenderDrawing scales
    // the design size onto the image.
    return [bottomLeft, topRight](QPainter& painter, QSize) {
        painter.setRenderHint(QPainter::Antialiasing, true);

        const int left = bottomLeft.x() - TubeMargin;
        const int right = topRight.x() + TubeMargin;
        const int top = topRight.y() - TubeMargin;
        const int bottom = bottomLeft.y();
        const double centreX = (left + right) / 2.0;
        // Bar x 10 to 20 gives a tube from 7 to 23 and a bulb radius of 10.
        const double bulbRadius = (right - left) / 2.0 + 2.0;

        QPainterPath glass;
        // The tube runs one bulb radius below the bar bottom and the bulb's centre sits 0.6 radius
        // below it; winding fill and simplified() merge the overlap into one outline.
        glass.addRoundedRect(QRectF(left, top, right - left, bottom - top + bulbRadius), 3.0, 3.0);
        glass.addEllipse(QPointF(centreX, bottom + bulbRadius * 0.6), bulbRadius, bulbRadius);
        glass.setFillRule(Qt::WindingFill);
        painter.setPen(QPen(TubeOutline, 1.0));
        painter.setBrush(TubeFill);
        painter.drawPath(glass.simplified());

        // Ticks are drawn without antialiasing so each 1-pixel line stays on whole pixels.
        painter.setRenderHint(QPainter::Antialiasing, false);
        painter.setPen(QPen(Tick, 1));
        const double span = bottomLeft.y() - topRight.y();
        for (int i = 0; i <= 5; ++i) {
            // Six ticks at fifths: bar y 200 to 100 gives ticks at 200, 180, 160, 140, 120 and
            // 100, left of the tube.
            const int y = static_cast<int>(bottomLeft.y() - span * i / 5.0);
            painter.drawLine(left - TickLength - 1, y, left - 2, y);
        }
    };
}

QImage DrawGaugeFace(QSize size, QPoint bottomLeft, QPoint topRight) {
    return RenderDrawing(GaugeFace(bottomLeft, topRight), size);
}
