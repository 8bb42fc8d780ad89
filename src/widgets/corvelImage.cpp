/*
 * Keeps a widget's picture in one premultiplied ARGB format and tracks how it was built: a ground
 * (the image laid down whole, with its drawing if any), the shapes filled over it since, and a
 * face that RestoreFace copies back. LoadPicture lays a new ground and clears the shapes. TakeFace
 * must run before a face exists. FillPolygon both paints into the picture and records the shape.
 * At a device pixel ratio of 1 the picture is drawn as is; at any other ratio the ground is
 * rendered again at that ratio and the recorded shapes are repainted over it.
 */
#include "widgets/corvelImage.h"

#include <QMouseEvent>
#include <QPainter>
#include <QPen>
#include <cstring>

#include "platform/systemDebug.h"

namespace {
// Every picture and face is converted to this format, so copyOver's format check can match them
// and shapes paint onto one layout.
constexpr QImage::Format PictureFormat = QImage::Format_ARGB32_Premultiplied;

QImage toPictureFormat(const QImage& image) {
    // A null image, or one already in the format, is deep-copied, so the stored picture never
    // shares pixels with the caller's image.
    if (image.isNull() || image.format() == PictureFormat) return image.copy();
    return image.convertToFormat(PictureFormat);
}

// Copies in place when size and layout agree, so that a redraw allocates nothing.
void copyOver(QImage& to, const QImage& from) {
    // Equal size, format and row stride make the source's byte count the destination's too, so the
    // memcpy stays in bounds.
    if (!from.isNull() && to.size() == from.size() && to.format() == from.format() &&
        to.bytesPerLine() == from.bytesPerLine()) {
        std::memcpy(to.bits(), from.constBits(), static_cast<size_t>(from.sizeInBytes()));
    } else {
        // A null source or any differing layout falls back to a deep copy; a null face gives a
        // null picture.
        to = from.copy();
    }
}
}  // namespace

TCorvelImage::TCorvelImage(QWidget* owner) : QWidget(owner) {
    // A needle and two markers, or a bar and three.
    shapes_.reserve(4);
}

TCorvelImage::~TCorvelImage() = default;

void TCorvelImage::LoadPicture(const QImage& picture) {
    // The ground keeps the picture as loaded while FillPolygon paints on picture_, so the shape
    // list must restart empty with each new ground.
    picture_ = toPictureFormat(picture);
    ground_ = std::make_shared<const Ground>(Ground{picture_, {}});
    shapes_.clear();
    // sizeHint follows the picture's size, so layouts are told it may have changed.
    updateGeometry();
    PictureChanged();
}

void TCorvelImage::LoadPicture(QSize size, Drawing drawing) {
    // Rendered at ratio 1 for the picture; the drawing is kept in the ground so GroundAt can
    // render it sharp at other ratios.
    picture_ = RenderDrawing(drawing, size);
    ground_ = std::make_shared<const Ground>(Ground{picture_, std::move(drawing)});
    shapes_.clear();
    updateGeometry();
    PictureChanged();
}

const QImage& TCorvelImage::Face() const {
    // A function-local null image gives a valid reference to return before any face is set.
    static const QImage none;
    return face_ ? face_->image : none;
}

QSize TCorvelImage::sizeHint() const {
    return picture_.isNull() ? QWidget::sizeHint() : picture_.size();
}

void TCorvelImage::TakeFace() {
    systemDebug(QStringLiteral("Grabbing original bitmap."));
    // A control without a picture gets a transparent one of its own size to draw on.
    if (picture_.isNull() && !size().isEmpty()) {
        QImage blank(size(), PictureFormat);
        blank.fill(Qt::transparent);
        LoadPicture(blank);
    }
    // With nothing drawn since the ground was laid down, the face reuses the ground and keeps its
    // drawing; otherwise the picture with its shapes becomes a flat face with no drawing.
    face_ = ground_ && shapes_.empty()
                ? ground_
                : std::make_shared<const Ground>(Ground{picture_.copy(), {}});
    initialised_ = true;
    systemDebug(QStringLiteral("INITIALISED OK"));
}

void TCorvelImage::ReplaceFace(const QImage& face) {
    face_ = std::make_shared<const Ground>(Ground{toPictureFormat(face), {}});
}

void TCorvelImage::ReplaceFace(QSize size, Drawing drawing) {
    face_ =
        std::make_shared<const Ground>(Ground{RenderDrawing(drawing, size), std::move(drawing)});
}

void TCorvelImage::RestoreFace() {
    if (face_) {
        // With a face, its pixels go over the picture in place; with none, the picture becomes
        // null and paintEvent draws nothing.
        copyOver(picture_, face_->image);
    } else {
        picture_ = QImage();
    }
    // The face becomes the ground, so GroundAt draws it and only shapes filled from here on are
    // repainted over it.
    ground_ = face_;
    shapes_.clear();
    PictureChanged();
}

void TCorvelImage::Paint(QPainter& painter, const Shape& shape) {
    // The same settings are used when filling the picture and when repainting over a scaled
    // ground, so both show the shape alike.
    painter.setRenderHint(QPainter::Antialiasing, false);
    painter.setPen(QPen(QColor::fromRgb(shape.pen), 1));
    painter.setBrush(QColor::fromRgb(shape.brush));
    painter.drawPolygon(shape.points.constData(), static_cast<int>(shape.points.size()));
}

void TCorvelImage::FillPolygon(const QPoint* points, int count) {
    // Before any picture exists, drawing is ignored and no shape is recorded.
    if (picture_.isNull()) return;
    // The shape keeps the pen and brush current now, so a repaint at another ratio uses these
    // colours even after SetPen or SetBrush change them.
    shapes_.push_back({QVarLengthArray<QPoint, 4>(points, points + count), pen_, brush_});
    QPainter painter(&picture_);
    Paint(painter, shapes_.back());
    painter.end();
    PictureChanged();
}

const QImage& TCorvelImage::GroundAt(qreal ratio) {
    // Grounds are replaced and never edited, so comparing pointers is enough to notice a new one;
    // the cache is also rebuilt when the ratio changes.
    if (groundShownOf_ != ground_ || groundShown_.devicePixelRatio() != ratio) {
        const QImage& image = ground_->image;
        if (ground_->drawing) {
            groundShown_ = RenderDrawing(ground_->drawing, image.size(), ratio);
        } else {
            // Nearest-pixel scaling: a 40x100 image at ratio 1.5 becomes 60x150 pixels, tagged
            // with ratio 1.5.
            const QSize pixels(qRound(image.width() * ratio), qRound(image.height() * ratio));
            groundShown_ = image.scaled(pixels, Qt::IgnoreAspectRatio, Qt::FastTransformation);
            groundShown_.setDevicePixelRatio(ratio);
        }
        groundShownOf_ = ground_;
    }
    return groundShown_;
}

void TCorvelImage::paintEvent(QPaintEvent*) {
    // GroundAt dereferences the ground, so both it and the picture are required.
    if (picture_.isNull() || !ground_) return;
    QPainter painter(this);
    const qreal ratio = PaintedRatio(painter);
    // At ratio 1 the picture already holds the ground and the shapes together.
    if (ratio == 1.0) {
        painter.drawImage(rect(), picture_);
        return;
    }
    // The ground drawn at the ratio, and the shapes over it in picture pixels, which
    // the painter scales to the device's.
    painter.drawImage(rect(), GroundAt(ratio));
    // Maps picture pixels onto the widget: a 50x200 picture in a 100x400 widget scales by 2 each
    // way, so recorded points land where they were painted.
    painter.scale(width() / qreal(picture_.width()), height() / qreal(picture_.height()));
    for (const Shape& shape : shapes_) Paint(painter, shape);
}

void TCorvelImage::mouseDoubleClickEvent(QMouseEvent* event) {
    // An accepted event is not passed on to the parent widget.
    event->accept();
    emit doubleClicked();
}
