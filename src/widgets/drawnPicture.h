#pragma once

#include <QImage>
#include <QPixmap>
#include <QRect>
#include <QSize>
#include <QWidget>
#include <functional>

class QPainter;

// A picture drawn in code: it paints itself on a transparent ground, in its own
// units, over the rectangle from (0, 0) to the size it is given.
using Drawing = std::function<void(QPainter& painter, QSize size)>;

// The drawing of design size `size` shown over `shown` logical pixels on a screen of
// `dpr` device pixels to the logical pixel: an image of shown x dpr pixels (rounded)
// that carries dpr, so that it is drawn pixel for pixel and as sharp as the text.
QImage RenderDrawing(const Drawing& drawing, QSize size, QSize shown, qreal dpr);
// The device pixel ratio a painter paints at: its device's (a window's backing store,
// a grab's pixmap, an image's), as its scale.
qreal PaintedRatio(const QPainter& painter);

// The drawing shown at its design size.
inline QImage RenderDrawing(const Drawing& drawing, QSize size, qreal dpr = 1.0) {
    return RenderDrawing(drawing, size, size, dpr);
}

// A drawing shown as large as the widget allows without changing its proportions,
// centred, on the widget's own background. It is drawn afresh for the pixels it
// lands on: whenever the widget's size or the device pixel ratio it is painted at
// (its screen's, or a grab's) differs from the last paint's, so a window that opens
// on, or moves to, a scaled screen shows it sharp.
class DrawnPicture : public QWidget {
    Q_OBJECT
public:
    explicit DrawnPicture(QWidget* parent = nullptr);
    DrawnPicture(QWidget* parent, QSize size, Drawing drawing);

    // The picture and the size it is designed at, its size hint.
    void setDrawing(QSize size, Drawing drawing);
    QSize designSize() const { return size_; }

    // Where the picture is drawn at the widget's present size.
    QRect pictureRect() const;
    // The picture as the last paint drew it, carrying that paint's device pixel
    // ratio; null before the first paint.
    const QPixmap& shownPicture() const { return shown_; }

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QSize size_;
    Drawing drawing_;
    QPixmap shown_;
};
