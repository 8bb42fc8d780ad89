#pragma once

#include <QImage>
#include <QRect>
#include <QWidget>

// A picture shown as large as the widget allows without changing its proportions,
// centred, on the widget's own background.
class FittedPicture : public QWidget {
    Q_OBJECT
public:
    explicit FittedPicture(QWidget* parent = nullptr);

    void setPicture(const QImage& picture);
    const QImage& picture() const { return picture_; }

    // Where the picture is drawn at the widget's present size.
    QRect pictureRect() const;

    QSize sizeHint() const override;

protected:
    void paintEvent(QPaintEvent* event) override;

private:
    QImage picture_;
};
