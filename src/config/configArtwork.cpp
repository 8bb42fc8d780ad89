#include "config/configArtwork.h"

#include <QPainter>
#include <QPainterPath>

#include "app/mainArtwork.h"

namespace {

QImage transparentImage(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    return image;
}

const QColor Silver(192, 192, 192);

}  // namespace

QImage DrawConnectionPicture(ConnectionMode state, QSize size) {
    QImage image = transparentImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = qMin(size.width(), size.height()) - 2.0;
    const QRectF disc((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);
    p.setPen(QPen(Silver, 1.5));
    p.setBrush(Qt::NoBrush);
    p.drawEllipse(disc);
    if (state == MODE_CONNECTED) {
        p.setPen(Qt::NoPen);
        p.setBrush(MainButtonColour);
        p.drawEllipse(disc.adjusted(2, 2, -2, -2));
    } else if (state == MODE_RECEIVING) {
        QPainterPath half;
        const QRectF inner = disc.adjusted(2, 2, -2, -2);
        half.moveTo(inner.center());
        half.arcTo(inner, 90, 180);
        half.closeSubpath();
        p.setPen(Qt::NoPen);
        p.setBrush(MainButtonColour);
        p.drawPath(half);
    } else {
        p.setPen(QPen(QColor(220, 60, 50), 2.0, Qt::SolidLine, Qt::RoundCap));
        p.drawLine(disc.topLeft() + QPointF(3, 3), disc.bottomRight() - QPointF(3, 3));
    }
    return image;
}

QImage DrawClockPicture(QSize size) {
    QImage image = transparentImage(size);
    QPainter p(&image);
    p.setRenderHint(QPainter::Antialiasing);
    const double side = qMin(size.width(), size.height()) - 2.0;
    const QRectF face((size.width() - side) / 2.0, (size.height() - side) / 2.0, side, side);
    p.setPen(QPen(Silver, 1.5));
    p.setBrush(QColor(80, 80, 80));
    p.drawEllipse(face);
    const QPointF centre = face.center();
    p.setPen(QPen(Qt::white, 1.5, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre - QPointF(0, side * 0.33));
    p.drawLine(centre, centre + QPointF(side * 0.25, 0));
    return image;
}

QImage DrawConfigFooter(QSize size) {
    QImage image(size, QImage::Format_ARGB32_Premultiplied);
    image.fill(MainPanelColour);
    QPainter p(&image);
    p.fillRect(QRect(0, 0, size.width(), 3), MainButtonColour);
    return image;
}
