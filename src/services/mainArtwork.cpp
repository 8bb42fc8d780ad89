/*
 * Paints three vector pictures with QPainter: a product logo, a maker logo and a welcome scene
 * with a sensor mast wired to a laptop. Sizes and positions are fractions of the target size, so
 * the same calls draw at any size. The helpers in the unnamed namespace draw shared shapes (cloud,
 * sun, sensor head, laptop), and the three public painters combine them back to front. Each public
 * painter turns antialiasing on itself and leaves the painter's pen, brush and font as it last set
 * them.
 */
#include "services/mainArtwork.h"

#include <QFont>
#include <QLinearGradient>
#include <QPainter>
#include <QPainterPath>
#include <QRadialGradient>

namespace {

// The cloud is a rounded base plus four ellipses, all placed as fractions of the box; for a 100 by
// 50 box the first puff sits at left, top + 22.5, sized 42 by 27.5.
QPainterPath cloudPath(const QRectF& box) {
    const double w = box.width();
    const double h = box.height();
    const QRectF puffs[] = {
        QRectF(box.left(), box.top() + h * 0.45, w * 0.42, h * 0.55),
        QRectF(box.left() + w * 0.18, box.top() + h * 0.12, w * 0.45, h * 0.75),
        QRectF(box.left() + w * 0.45, box.top(), w * 0.4, h * 0.8),
        QRectF(box.left() + w * 0.62, box.top() + h * 0.4, w * 0.38, h * 0.6),
    };
    QPainterPath cloud;
    cloud.addRoundedRect(QRectF(box.left() + w * 0.15, box.top() + h * 0.6, w * 0.7, h * 0.4),
                         h * 0.2, h * 0.2);
    for (const QRectF& puff : puffs) {
        QPainterPath shape;
        shape.addEllipse(puff);
        // Adding the ellipses to one path would leave holes where they overlap under the default
        // odd-even fill; united merges them into a single outline.
        cloud = cloud.united(shape);
    }
    return cloud;
}

void drawSun(QPainter& p, QPointF centre, double radius) {
    // Yellow at the centre fading to orange at the rim; the pen is cleared so the disc has no
    // outline.
    QRadialGradient glow(centre, radius);
    glow.setColorAt(0.0, QColor(255, 214, 90));
    glow.setColorAt(1.0, QColor(255, 170, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(glow);
    p.drawEllipse(centre, radius, radius);
}

// A mast-top sensor: body, cap and three transducer arms, centred on x.
void drawSensorHead(QPainter& p, double x, double top, double scale) {
    // Sizes are in units times scale; at scale 1 the body spans top + 18 to top + 62 and the cap
    // top + 10 to top + 22.
    const QColor metal(200, 206, 212);
    const QColor shade(140, 148, 156);
    p.setPen(QPen(shade, 1.0 * scale));
    QLinearGradient body(x - 14 * scale, 0, x + 14 * scale, 0);
    body.setColorAt(0.0, shade);
    body.setColorAt(0.4, Qt::white);
    body.setColorAt(1.0, metal);
    p.setBrush(body);
    p.drawRoundedRect(QRectF(x - 14 * scale, top + 18 * scale, 28 * scale, 44 * scale), 5 * scale,
                      5 * scale);
    p.drawEllipse(QRectF(x - 20 * scale, top + 10 * scale, 40 * scale, 12 * scale));
    p.setPen(QPen(shade, 3 * scale, Qt::SolidLine, Qt::RoundCap));
    // Each arm runs from 0.4 of its offset at the cap out to the full offset at top: for dx = 24
    // and scale 1, from (x + 9.6, top + 12) to (x + 24, top), where the next loop puts a disc.
    for (double dx : {-24.0, 0.0, 24.0}) {
        p.drawLine(QPointF(x + dx * 0.4 * scale, top + 12 * scale), QPointF(x + dx * scale, top));
    }
    p.setPen(Qt::NoPen);
    p.setBrush(MainPanelColour);
    for (double dx : {-24.0, 0.0, 24.0}) {
        p.drawEllipse(QPointF(x + dx * scale, top), 4 * scale, 4 * scale);
    }
    p.setBrush(MainButtonColour);
    p.drawRect(QRectF(x - 14 * scale, top + 46 * scale, 28 * scale, 4 * scale));
}

// The screen rectangle is in device units, and the insets and base overhangs are fixed pixels that
// do not scale.
void drawLaptop(QPainter& p, const QRectF& screen) {
    p.setPen(QPen(QColor(30, 30, 30), 2));
    p.setBrush(MainPanelColour);
    p.drawRoundedRect(screen, 4, 4);
    const QRectF glass = screen.adjusted(6, 6, -6, -6);
    QLinearGradient shine(glass.topLeft(), glass.bottomLeft());
    shine.setColorAt(0.0, QColor(20, 60, 80));
    shine.setColorAt(1.0, QColor(10, 30, 40));
    p.setPen(Qt::NoPen);
    p.setBrush(shine);
    p.drawRect(glass);

    // A small dial and a bar gauge on the screen.
    const QPointF centre(glass.left() + glass.width() * 0.35, glass.center().y() + 4);
    const double r = glass.height() * 0.36;
    p.setPen(QPen(MainButtonColour, 2));
    p.setBrush(Qt::NoBrush);
    // Angles are in sixteenths of a degree: starting at -30° and sweeping 240° counter-clockwise
    // leaves a 120° gap at the bottom, as on a dial.
    p.drawArc(QRectF(centre.x() - r, centre.y() - r, 2 * r, 2 * r), -30 * 16, 240 * 16);
    p.setPen(QPen(Qt::white, 2, Qt::SolidLine, Qt::RoundCap));
    p.drawLine(centre, centre + QPointF(r * 0.6, -r * 0.55));
    const QRectF bar(glass.left() + glass.width() * 0.72, glass.top() + glass.height() * 0.18,
                     glass.width() * 0.1, glass.height() * 0.64);
    p.setPen(QPen(QColor(160, 160, 160), 1));
    p.setBrush(Qt::NoBrush);
    p.drawRect(bar);
    p.setPen(Qt::NoPen);
    p.setBrush(QColor(230, 70, 60));
    // Fills the lower 60% of the bar, inset one pixel so the grey outline stays visible.
    p.drawRect(bar.adjusted(1, bar.height() * 0.4, -1, -1));

    // A trapezoid from 2 to 12 pixels below the screen, 14 pixels wider on each side at its foot.
    QPainterPath base;
    base.moveTo(screen.left() - 14, screen.bottom() + 12);
    base.lineTo(screen.right() + 14, screen.bottom() + 12);
    base.lineTo(screen.right(), screen.bottom() + 2);
    base.lineTo(screen.left(), screen.bottom() + 2);
    base.closeSubpath();
    p.setPen(QPen(QColor(30, 30, 30), 1.5));
    p.setBrush(QColor(120, 124, 128));
    p.drawPath(base);
}

}  // namespace

void PaintProductLogo(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double h = size.height();
    // The cloud is drawn after the sun and spans 0.08h to 1.18h, so it covers the sun's lower
    // part; the name text starts at 1.3h, clear of both.
    drawSun(p, QPointF(h * 0.78, h * 0.36), h * 0.24);
    p.setPen(Qt::NoPen);
    p.setBrush(MainButtonColour);
    p.drawPath(cloudPath(QRectF(h * 0.08, h * 0.3, h * 1.1, h * 0.55)));

    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(h * 0.5));
    p.setFont(font);
    p.setPen(MainPanelColour);
    p.drawText(QRectF(h * 1.3, 0, size.width() - h * 1.3, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("Nimbalo"));
}

void PaintMakerLogo(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double h = size.height();
    const QRectF emblem(h * 0.1, h * 0.1, h * 0.8, h * 0.8);
    p.setPen(Qt::NoPen);
    p.setBrush(MainPanelColour);
    p.drawEllipse(emblem);
    p.setPen(QPen(Qt::white, h * 0.06, Qt::SolidLine, Qt::RoundCap));
    p.setBrush(Qt::NoBrush);
    for (int i = 0; i < 3; ++i) {
        // The three strokes sit at 32%, 50% and 68% of the emblem's height; the middle one is
        // inset 24% instead of 18%, so it is shorter.
        const double y = emblem.top() + emblem.height() * (0.32 + 0.18 * i);
        const double inset = emblem.width() * (0.18 + 0.06 * (i % 2));
        QPainterPath wind;
        wind.moveTo(emblem.left() + inset, y);
        wind.cubicTo(emblem.center().x() - h * 0.05, y - h * 0.08, emblem.center().x() + h * 0.05,
                     y + h * 0.08, emblem.right() - inset, y);
        p.drawPath(wind);
    }
    QFont font(QStringLiteral("DejaVu Sans"));
    font.setBold(true);
    font.setPixelSize(static_cast<int>(h * 0.36));
    font.setLetterSpacing(QFont::AbsoluteSpacing, h * 0.04);
    p.setFont(font);
    p.setPen(MainPanelColour);
    // The text box starts at h, just right of the emblem, which ends at 0.9h.
    p.drawText(QRectF(h, 0, size.width() - h, h), Qt::AlignVCenter | Qt::AlignLeft,
               QStringLiteral("CORVEL"));
}

void PaintWelcomePicture(QPainter& p, QSize size) {
    p.setRenderHint(QPainter::Antialiasing);
    const double w = size.width();
    const double h = size.height();

    // Painted back to front: sky, sun, clouds, far hills, ground, mast, cable and laptop, each
    // later shape covering the earlier ones.
    QLinearGradient sky(0, 0, 0, h);
    sky.setColorAt(0.0, QColor(86, 170, 214));
    sky.setColorAt(0.7, QColor(206, 234, 246));
    p.fillRect(QRectF(0, 0, w, h), sky);
    drawSun(p, QPointF(w * 0.86, h * 0.2), h * 0.09);

    p.setPen(Qt::NoPen);
    p.setBrush(QColor(255, 255, 255, 220));
    p.drawPath(cloudPath(QRectF(w * 0.06, h * 0.1, w * 0.2, h * 0.16)));
    p.drawPath(cloudPath(QRectF(w * 0.58, h * 0.06, w * 0.16, h * 0.12)));
    p.setBrush(QColor(255, 255, 255, 170));
    p.drawPath(cloudPath(QRectF(w * 0.36, h * 0.22, w * 0.12, h * 0.09)));

    QPainterPath farHills;
    farHills.moveTo(0, h * 0.72);
    farHills.cubicTo(w * 0.2, h * 0.58, w * 0.4, h * 0.7, w * 0.6, h * 0.62);
    farHills.cubicTo(w * 0.75, h * 0.56, w * 0.9, h * 0.66, w, h * 0.6);
    farHills.lineTo(w, h);
    farHills.lineTo(0, h);
    farHills.closeSubpath();
    p.setBrush(QColor(120, 170, 120));
    p.drawPath(farHills);

    QPainterPath ground;
    ground.moveTo(0, h * 0.82);
    ground.cubicTo(w * 0.3, h * 0.74, w * 0.6, h * 0.86, w, h * 0.78);
    ground.lineTo(w, h);
    ground.lineTo(0, h);
    ground.closeSubpath();
    QLinearGradient grass(0, h * 0.75, 0, h);
    grass.setColorAt(0.0, QColor(96, 156, 84));
    grass.setColorAt(1.0, QColor(60, 112, 58));
    p.setBrush(grass);
    p.drawPath(ground);

    // The mast and its sensor.
    const double mastX = w * 0.3;
    const double mastTop = h * 0.26;
    const double mastFoot = h * 0.84;
    // Mast and sensor details are given in units of a 318-pixel-high picture; at h = 318 the scale
    // is 1.
    const double scale = h / 318.0;
    p.setPen(QPen(QColor(110, 116, 122), 6 * scale));
    // The mast starts 60 units below mastTop and is drawn before the head, so the body, which
    // reaches down to mastTop + 62 units, covers the mast's top end.
    p.drawLine(QPointF(mastX, mastTop + 60 * scale), QPointF(mastX, mastFoot));
    p.setPen(QPen(QColor(110, 116, 122), 2 * scale));
    // Two stays run from 120 units below the top to 40 units either side of the mast foot.
    p.drawLine(QPointF(mastX, mastTop + 120 * scale), QPointF(mastX - 40 * scale, mastFoot));
    p.drawLine(QPointF(mastX, mastTop + 120 * scale), QPointF(mastX + 40 * scale, mastFoot));
    drawSensorHead(p, mastX, mastTop, scale);

    // The PC and the serial line to it.
    const QRectF screen(w * 0.66, h * 0.5, w * 0.2, h * 0.26);
    p.setPen(QPen(MainPanelColour, 3 * scale));
    p.setBrush(Qt::NoBrush);
    QPainterPath cable;
    cable.moveTo(mastX + 3 * scale, mastFoot - 10 * scale);
    // The cable sags to 0.96h between the mast foot and a point 8 pixels left of and below the
    // screen.
    cable.cubicTo(w * 0.42, h * 0.96, w * 0.6, h * 0.96, screen.left() - 8, screen.bottom() + 8);
    p.drawPath(cable);
    // The same path is drawn twice, a solid line and then a dotted one over it, giving a two-tone
    // cable.
    p.setPen(QPen(MainButtonColour, 3 * scale, Qt::DotLine, Qt::RoundCap));
    p.drawPath(cable);
    // Drawn last, so the laptop's base lies over the cable's end, which falls just inside the
    // base's left slope.
    drawLaptop(p, screen);
}
