#include "widgets/corvelImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <cstring>

#include "platform/systemDebug.h"

namespace {
constexpr QImage::Format PictureFormat = QImage::Format_ARGB32_Premultiplied;

QImage toPictureFormat(const QImage& image) {
    if (image.isNull() || image.format() == PictureFormat) return image.copy();
    return image.convertToFormat(PictureFormat);
}
}  // namespace

TCorvelImage::TCorvelImage(QWidget* owner) : QWidget(owner) {}

TCorvelImage::~TCorvelImage() = default;

void TCorvelImage::LoadPicture(const QImage& picture) {
    picture_ = toPictureFormat(picture);
    updateGeometry();
    PictureChanged();
}

QSize TCorvelImage::sizeHint() const {
    return picture_.isNull() ? QWidget::sizeHint() : picture_.size();
}

void TCorvelImage::TakeFace() {
    systemDebug(QStringLiteral("Grabbing original bitmap."));
    // A control without a picture gets a transparent one of its own size to draw on.
    if (picture_.isNull() && !size().isEmpty()) {
        picture_ = QImage(size(), PictureFormat);
        picture_.fill(Qt::transparent);
    }
    face_ = picture_.copy();
    initialised_ = true;
    systemDebug(QStringLiteral("INITIALISED OK"));
}

void TCorvelImage::ReplaceFace(const QImage& face) { face_ = toPictureFormat(face); }

void TCorvelImage::RestoreFace() {
    // Same size and layout: copy in place, so a refresh tick allocates nothing.
    if (!face_.isNull() && picture_.size() == face_.size() && picture_.format() == face_.format() &&
        picture_.bytesPerLine() == face_.bytesPerLine()) {
        std::memcpy(picture_.bits(), face_.constBits(), static_cast<size_t>(face_.sizeInBytes()));
    } else {
        picture_ = face_.copy();
    }
    PictureChanged();
}

void TCorvelImage::FillPolygon(const QPoint* points, int count) {
    if (picture_.isNull()) return;
    QPainter painter(&picture_);
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(pen_), 1));
    painter.setBrush(QColor::fromRgb(brush_));
    painter.drawPolygon(points, count);
    painter.end();
    PictureChanged();
}

void TCorvelImage::paintEvent(QPaintEvent*) {
    if (picture_.isNull()) return;
    QPainter painter(this);
    painter.drawImage(rect(), picture_);
}

void TCorvelImage::mouseDoubleClickEvent(QMouseEvent* event) {
    event->accept();
    emit doubleClicked();
}
