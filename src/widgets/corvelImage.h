#pragma once

#include <QColor>
#include <QImage>
#include <QPoint>
#include <QWidget>

// The picture control both widgets draw on: a picture shown stretched over the
// control (transparent where the picture is), a clean copy of its face, and a
// canvas whose pen and brush colours stay as the last draw set them.
class TCorvelImage : public QWidget {
    Q_OBJECT
public:
    explicit TCorvelImage(QWidget* owner = nullptr);
    ~TCorvelImage() override;

    // The picture as designed on the control; shown as it is until the widget draws.
    void LoadPicture(const QImage& picture);
    // What the control shows now.
    const QImage& Picture() const { return picture_; }
    // The clean face that every redraw starts from; null before Initialise.
    const QImage& Face() const { return face_; }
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
    QImage picture_;
    QImage face_;
    QRgb pen_ = 0x000000u;
    QRgb brush_ = White;
    bool initialised_ = false;
};
