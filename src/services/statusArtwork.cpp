/*
 * Paints the connection, warning, clock and divider pictures with QPainter, each sized to the
 * rectangle it is given. Shapes sit at fractions of the width and height, so most pictures stretch
 * with the widget; only the clock works from the shorter side. ConnectionDrawing captures the kind
 * in a lambda that DrawnPicture calls on each repaint.
 */
#include "services/statusArtwork.h"

#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QPolygonF>

#include "services/mainArtwork.h"

namespace {

// A small sensor on the left and a PC screen on the right, in the footer's light tones.
void drawEnds(QPainter& p, const QSizeF& size, const QColor& colour) {
    const double w = size.width();
    const double h = size.height();
    p.setPen(Qt::NoPen);
    p.setBrush(colour);
    // These two shapes are the sensor body and its cap; the next three are the screen, its stand
    // and its foot.
    p.drawRoundedRect(QRectF(w * 0.04, h * 0.3, w * 0.18, h * 0.42), 2, 2);
    p.drawEllipse(QRectF(w * 0.0, h * 0.22, w * 0.26, h * 0.12));
    p.drawRoundedRect(QRectF(w * 0.7, h * 0.26, w * 0.28, h * 0.36), 2, 2);
    p.drawRect(QRectF(w * 0.8, h * 0.62, w * 0.08, h * 0.1));
    p.drawRect(QRectF(w * 0.72, h * 0.72, w * 0.24, h * 0.05));
}

void drawArrow(QPainter& p, QPointF from, QPointF to, double head) {
    p.drawLine(from, to);
    // Direction comes from x alone, because every arrow drawn here is horizontal.
    const double dir = to.x() > from.x() ? 1.0 : -1.0;
    QPolygonF tip;
    // Example: head 10 ending at (100,50) and pointing right gives the points (102,50), (90,43)
    // and (90,57).
    tip << to + QPointF(dir * head * 0.2, 0) << to + QPointF(-dir * head, -head * 0.7)
        << to + QPointF(-dir * head, head * 0.7);
    // Saved and restored so the caller's pen stays set for the next arrow.
    p.save();
    p.setBrush(p.pen().color());
    p.setPen(Qt::NoPen);
    p.drawPolygon(tip);
    p.restore();
}

void paintConnection(QPainter& p, QSize size, ConnectionPicture kind) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    const QColor light(220, 220, 220);
    drawEnds(p, size, light);

    // The gap between the sensor and the screen: at width 100 it runs from 30 to 64.
    const double left = w * 0.3;
    const double right = w * 0.64;
    const double head = h * 0.1;
    switch (kind) {
        case ConnectionPicture::Full:
            p.setPen(QPen(MainButtonColour, h * 0.06, Qt::SolidLine, Qt::RoundCap));
            drawArrow(p, QPointF(left, h * 0.4), QPointF(right, h * 0.4), head);
            // The return arrow runs right to left, lower down than the first.
            drawArrow(p, QPointF(right, h * 0.6), QPointF(left, h * 0.6), head);
            break;
        case ConnectionPicture::Half:
            p.setPen(QPen(MainButtonColour, h * 0.06, Qt::SolidLine, Qt::RoundCap));
            drawArrow(p, QPointF(left, h * 0.5), QPointF(right, h * 0.5), head);
            break;
        case ConnectionPicture::None: {
            p.setPen(QPen(QColor(150, 150, 150), h * 0.05, Qt::DashLine, Qt::RoundCap));
            p.drawLine(QPointF(left, h * 0.5), QPointF(right, h * 0.5));
            // The cross sits in the middle of the gap and reaches 0.12 of the height in each
            // direction.
            const QPointF centre((left + right) / 2, h * 0.5);
            const double r = h * 0.12;
            p.setPen(QPen(QColor(230, 70, 60), h * 0.07, Qt::SolidLine, Qt::RoundCap));
            p.drawLine(centre + QPointF(-r, -r), centre + QPointF(r, r));
            p.drawLine(centre + QPointF(-r, r), centre + QPointF(r, -r));
            break;
        }
    }
}

}  // namespace

Drawing ConnectionDrawing(ConnectionPicture kind) {
    return [kind](QPainter& p, QSize size) { paintConnection(p, size, kind); };
}

void PaintBadConnectionPicture(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();
    QPolygonF triangle;
    triangle << QPointF(w * 0.5, h * 0.12) << QPointF(w * 0.8, h * 0.7)
             << QPointF(w * 0.2, h * 0.7);
    p.setPen(QPen(QColor(54, 54, 54), h * 0.04, Qt::SolidLine, Qt::RoundCap, Qt::RoundJoin));
    p.setBrush(QColor(255, 196, 40));
    p.drawPolygon(triangle);
    p.setPen(QPen(QColor(54, 54, 54), h * 0.07, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(QPointF(w * 0.5, h * 0.3), QPointF(w * 0.5, h * 0.5));
    // The round-capped pen turns this point into the dot of the exclamation mark.
    p.drawPoint(QPointF(w * 0.5, h * 0.6));
}

void PaintClockPicture(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    // The face is a square taken from the shorter side with a one-pixel margin, so a 40 by 30 size
    // gives face (1,1,28,28).
    const double side = qMin(size.width(), size.height());
    const QRectF face(1, 1, side - 2, side - 2);
    p.setPen(QPen(MainButtonColour, side * 0.1));
    p.setBrush(Qt::NoBrush);
    // Inset by half the pen width so the stroke stays inside the face.
    p.drawEllipse(face.adjusted(side * 0.05, side * 0.05, -side * 0.05, -side * 0.05));
    p.setPen(QPen(Qt::white, side * 0.09, Qt::SolidLine, Qt::RoundCap));
    const QPointF centre = face.center();
    p.drawLine(centre, centre + QPointF(0, -side * 0.3));
    p.drawLine(centre, centre + QPointF(side * 0.22, 0));
}

void PaintPanelDivider(QPainter& p, QSize size) {
    QLinearGradient line(0, 0, 0, size.height());
    const QColor grey(190, 190, 190);
    QColor clear = grey;
    clear.setAlpha(0);
    line.setColorAt(0.0, clear);
    line.setColorAt(0.2, grey);
    line.setColorAt(0.8, grey);
    line.setColorAt(1.0, clear);
    // A one-pixel column at the horizontal centre, transparent at both ends and solid grey from
    // 20% to 80% of the height.
    p.fillRect(QRectF(size.width() / 2.0 - 0.5, 0, 1, size.height()), line);
}
