/*
 * Renders code drawings into images sized for the device pixel ratio they are shown at.
 * DrawnPicture keeps one such rendering as a pixmap and renders again only when the fitted area or
 * the ratio changes. PaintedRatio reads the ratio back from a painter.
 */
#include "widgets/drawnPicture.h"

#include <QPainter>
#include <cmath>

QImage RenderDrawing(const Drawing& drawing, QSize size, QSize shown, qreal dpr) {
    // Rounded per side: 40x30 shown at 1.25 gives a 50x38 image.
    const QSize pixels(qRound(shown.width() * dpr), qRound(shown.height() * dpr));
    QImage image(pixels, QImage::Format_ARGB32_Premultiplied);
    image.fill(Qt::transparent);
    image.setDevicePixelRatio(dpr);
    // Returns the cleared image and so never divides by a zero size below.
    if (size.isEmpty() || pixels.isEmpty() || !drawing) return image;
    // The painter already counts logical pixels of the image; the rest scales the
    // design onto them.
    QPainter painter(&image);
    // Maps the design size onto the rounded pixel count, so the design fills the image exactly: 50
    // / (1.25 x 40) is 1.
    painter.scale(pixels.width() / (dpr * size.width()), pixels.height() / (dpr * size.height()));
    drawing(painter, size);
    return image;
}

qreal PaintedRatio(const QPainter& painter) {
    // The x axis scale of the transform from painter units to device pixels, including any world
    // scale set on the painter.
    return std::hypot(painter.deviceTransform().m11(), painter.deviceTransform().m12());
}

DrawnPicture::DrawnPicture(QWidget* parent) : QWidget(parent) {}

DrawnPicture::DrawnPicture(QWidget* parent, QSize size, Drawing drawing) : DrawnPicture(parent) {
    setDrawing(size, std::move(drawing));
}

void DrawnPicture::setDrawing(QSize size, Drawing drawing) {
    size_ = size;
    drawing_ = std::move(drawing);
    // Dropping the cached pixmap makes the next paint render the new drawing even at an unchanged
    // size and ratio.
    shown_ = QPixmap();
    updateGeometry();
    update();
}

QRect DrawnPicture::pictureRect() const {
    if (size_.isEmpty() || !drawing_) return {};
    // A 100x50 design in a 300x300 widget fits as 300x150, centred vertically.
    const QSize fitted = size_.scaled(size(), Qt::KeepAspectRatio);
    QRect area(QPoint(), fitted);
    area.moveCenter(rect().center());
    return area;
}

QSize DrawnPicture::sizeHint() const { return size_; }

void DrawnPicture::paintEvent(QPaintEvent*) {
    const QRect area = pictureRect();
    if (area.isEmpty()) return;
    QPainter painter(this);
    const qreal dpr = PaintedRatio(painter);
    const QSize pixels(qRound(area.width() * dpr), qRound(area.height() * dpr));
    // Rendered afresh when there is no pixmap, or its pixel count or ratio differs from what this
    // paint needs.
    if (shown_.isNull() || shown_.size() != pixels || shown_.devicePixelRatio() != dpr) {
        shown_ = QPixmap::fromImage(RenderDrawing(drawing_, size_, area.size(), dpr));
    }
    // Pixel for pixel: the picture's own size at its ratio.
    painter.drawPixmap(area.topLeft(), shown_);
}
