#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QVarLengthArray>
#include <QWidget>
#include <memory>
#include <vector>

#include "widgets/drawnPicture.h"

// The picture control both widgets draw on: a picture shown stretched over the
// control (transparent where the picture is), a clean copy of its face, and a
// canvas whose pen and brush colours stay as the last draw set them.
// The picture is kept in picture pixels; a screen with more device pixels to the
// logical pixel is shown the same picture drawn at its ratio: the face from its
// drawing where it was given as one, and the shapes drawn since the face was laid
// down painted again over it, so that edges are as sharp as the text.
class TCorvelImage : public QWidget {
    Q_OBJECT
public:
    explicit TCorvelImage(QWidget* owner = nullptr);
    ~TCorvelImage() override;

    // The picture as designed on the control; shown as it is until the widget draws.
    void LoadPicture(const QImage& picture);
    // The same, given as a drawing of that size, which a scaled screen shows sharp.
    void LoadPicture(QSize size, Drawing drawing);
    // What the control shows now, in picture pixels.
    const QImage& Picture() const { return picture_; }
    // The clean face that every redraw starts from; null before Initialise.
    const QImage& Face() const;
    bool Initialised() const { return initialised_; }

    QSize sizeHint() const override;

    // Colours of the canvas.
    static constexpr QRgb White = 0xFFFFFFu;
    static constexpr QRgb Gray = 0x808080u;
    static constexpr QRgb Silver = 0xC0C0C0u;

signals:
    void doubleClicked();

protected:
    // Takes the current picture as the face and marks the widget initialised,
    // with the two debug lines of a successful Initialise.
    void TakeFace();
    void ReplaceFace(const QImage& face);
    void ReplaceFace(QSize size, Drawing drawing);
    // Copies the face over the picture, erasing everything drawn since.
    void RestoreFace();

    void SetPen(QRgb colour) { pen_ = colour; }
    void SetBrush(QRgb colour) { brush_ = colour; }
    // Fills a polygon with the brush and outlines it with the pen, on the picture.
    void FillPolygon(const QPoint* points, int count);
    // The picture changed: show it.
    void PictureChanged() { update(); }

    void paintEvent(QPaintEvent* event) override;
    void mouseDoubleClickEvent(QMouseEvent* event) override;

private:
    // A picture laid down whole, and the drawing it came from, if any.
    struct Ground {
        QImage image;
        Drawing drawing;
    };
    // A polygon drawn on the picture since its ground was laid down.
    struct Shape {
        QVarLengthArray<QPoint, 4> points;
        QRgb pen;
        QRgb brush;
    };
    static void Paint(QPainter& painter, const Shape& shape);
    // The ground drawn at a device pixel ratio other than 1.
    const QImage& GroundAt(qreal ratio);

    QImage picture_;
    std::shared_ptr<const Ground> ground_;
    std::shared_ptr<const Ground> face_;
    std::vector<Shape> shapes_;
    QRgb pen_ = 0x000000u;
    QRgb brush_ = White;
    bool initialised_ = false;

    // The ground drawn at the last ratio painted at.
    QImage groundShown_;
    std::shared_ptr<const Ground> groundShownOf_;
};
