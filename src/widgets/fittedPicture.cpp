/*
 * Shows one image scaled to fit its widget, proportions kept, centred and smoothly filtered.
 */
#include "widgets/fittedPicture.h"

#include <QPainter>

FittedPicture::FittedPicture(QWidget* parent) : QWidget(parent) {
    // Layouts then size the widget freely, and the picture grows and shrinks with it rather than
    // holding the window at the image size.
    setSizePolicy(QSizePolicy::Ignored, QSizePolicy::Ignored);
}

void FittedPicture::setPicture(const QImage& picture) {
    picture_ = picture;
    updateGeometry();
    update();
}

QRect FittedPicture::pictureRect() const {
    if (picture_.isNull()) return {};
    const QSize fitted = picture_.size().scaled(size(), Qt::KeepAspectRatio);
    QRect area(QPoint(), fitted);
    area.moveCenter(rect().center());
    return area;
}

QSize FittedPicture::sizeHint() const { return picture_.size(); }

void FittedPicture::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.setRenderHint(QPainter::SmoothPixmapTransform);
    painter.drawImage(pictureRect(), picture_);
}
