#include <gtest/gtest.h>

#include <QImage>
#include <QPainter>
#include <QPixmap>

#include "pixelProbe.h"
#include "widgets/drawnPicture.h"

namespace {

constexpr QRgb Ink = 0x2040A0u;

// A disc whose left and right edges fall inside a pixel at design size, and a word.
void paintDisc(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor::fromRgb(Ink));
    p.drawEllipse(QPointF(size.height() / 2.0, size.height() / 2.0), 6.25, 6.25);
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setPixelSize(10);
    p.setFont(font);
    p.setPen(Qt::black);
    p.drawText(QRectF(size.height(), 0, size.width() - size.height(), size.height()),
               Qt::AlignCenter, QStringLiteral("Nb"));
}
const QSize DiscSize(40, 20);

// The widget as a window of dpr device pixels to the logical pixel paints it.
QImage renderedAt(QWidget& widget, qreal dpr) {
    QImage image((QSizeF(widget.size()) * dpr).toSize(), QImage::Format_ARGB32_Premultiplied);
    image.setDevicePixelRatio(dpr);
    image.fill(Qt::white);
    widget.render(&image, QPoint(), QRegion(), QWidget::DrawChildren);
    return image;
}

TEST(RenderDrawing, AtRatioOneIsThePictureAsPaintedOnAPlainImage) {
    QImage plain(DiscSize, QImage::Format_ARGB32_Premultiplied);
    plain.fill(Qt::transparent);
    QPainter painter(&plain);
    paintDisc(painter, DiscSize);
    painter.end();
    EXPECT_EQ(RenderDrawing(paintDisc, DiscSize), plain);
}

TEST(RenderDrawing, HasTheDevicePixelsOfItsRatio) {
    const struct {
        qreal dpr;
        QSize pixels;
    } cases[] = {{1.0, {40, 20}}, {1.25, {50, 25}}, {1.5, {60, 30}}, {2.0, {80, 40}}};
    for (const auto& c : cases) {
        const QImage image = RenderDrawing(paintDisc, DiscSize, c.dpr);
        EXPECT_EQ(image.size(), c.pixels) << c.dpr;
        EXPECT_EQ(image.devicePixelRatio(), c.dpr);
        EXPECT_EQ(image.deviceIndependentSize(), QSizeF(DiscSize)) << c.dpr;
    }
    // Shown larger than designed: the design scales, the ratio stays.
    const QImage larger = RenderDrawing(paintDisc, DiscSize, QSize(60, 30), 2.0);
    EXPECT_EQ(larger.size(), QSize(120, 60));
    EXPECT_EQ(at(larger, 30, 30), Ink) << "the disc's centre, scaled";
}

TEST(RenderDrawing, EdgesStaySharpAtEveryRatio) {
    // Across the disc's left edge, at its centre row: one blended pixel at most,
    // where the design-size picture stretched to the ratio blends two or more.
    for (const qreal dpr : {1.5, 2.0, 3.0}) {
        const QImage sharp = RenderDrawing(paintDisc, DiscSize, dpr);
        const QImage stretched =
            RenderDrawing(paintDisc, DiscSize)
                .scaled(sharp.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
        const int row = qRound(10 * dpr);
        const int to = qRound(10 * dpr);
        EXPECT_LE(bandAcross(sharp, row, 0, to), 1) << dpr;
        EXPECT_GE(bandAcross(stretched, row, 0, to), 2) << dpr;
    }
}

TEST(DrawnPicture, ShowsThePictureDrawnAtTheRatioItIsPaintedAt) {
    DrawnPicture picture(nullptr, DiscSize, paintDisc);
    picture.resize(DiscSize);
    EXPECT_TRUE(picture.shownPicture().isNull()) << "drawn when first painted";
    for (const qreal dpr : {2.0, 1.0, 1.5, 2.0}) {
        const QImage shot = renderedAt(picture, dpr);
        EXPECT_EQ(picture.shownPicture().devicePixelRatio(), dpr);
        const QImage expected = RenderDrawing(paintDisc, DiscSize, dpr);
        EXPECT_EQ(picture.shownPicture().size(), expected.size()) << dpr;
        // Pixel for pixel the picture drawn at that ratio, over the white ground.
        QImage composed(expected.size(), QImage::Format_ARGB32_Premultiplied);
        composed.setDevicePixelRatio(dpr);
        composed.fill(Qt::white);
        QPainter painter(&composed);
        painter.drawImage(QPointF(0, 0), expected);
        painter.end();
        EXPECT_EQ(shot, composed) << dpr;
    }
}

TEST(DrawnPicture, FitsThePictureIntoItsSizeAndDrawsItThere) {
    DrawnPicture picture(nullptr, DiscSize, paintDisc);
    EXPECT_EQ(picture.sizeHint(), DiscSize);
    picture.resize(100, 30);
    EXPECT_EQ(picture.pictureRect(), QRect(20, 0, 60, 30)) << "as high as it is, centred";
    renderedAt(picture, 2.0);
    EXPECT_EQ(picture.shownPicture().size(), QSize(120, 60));
    picture.resize(40, 40);
    EXPECT_EQ(picture.pictureRect(), QRect(0, 10, 40, 20));
    const QImage shot = renderedAt(picture, 2.0);
    EXPECT_EQ(picture.shownPicture().size(), QSize(80, 40));
    EXPECT_EQ(at(shot, 20, 40), Ink) << "the disc's centre";
    EXPECT_EQ(at(shot, 20, 10), White) << "above the picture";
}

}  // namespace
