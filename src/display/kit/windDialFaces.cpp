/*
 * Draws the wind dials' artwork. Each face is a lambda that captures its one parameter; given a
 * painter and a size, it builds a FacePainter, which maps a 208-unit design square centred on the
 * origin onto that size and restores the painter when it goes out of scope. Marks are then placed
 * by an angle clockwise from 12 o'clock and a radius in design units. The speed face takes its
 * labels from SpeedScaleReadings and places every mark by SpeedFaceAngle, the angle the needle
 * uses.
 */
#include "display/kit/windDialFaces.h"

#include <QFont>
#include <QPainter>
#include <QPainterPath>
#include <QPen>
#include <QRadialGradient>
#include <cmath>

#include "display/kit/speedDialScale.h"

namespace windfaces {

namespace {

constexpr double Pi = 3.141592653589793;
// Design size of a face; everything scales from it.
constexpr double DesignSide = 208.0;

const QColor FaceFill(0x1F, 0x2B, 0x3A);
const QColor FaceRim(0x4E, 0x5E, 0x70);
const QColor TickColour(0xB4, 0xC2, 0xD0);
const QColor TextColour(0xE6, 0xEC, 0xF2);
const QColor NorthColour(0xF0, 0x5A, 0x4A);
const QColor LowBand(0x2E, 0x9C, 0x8E);
const QColor HighBand(0xE8, 0x9A, 0x2C);
const QColor PortBand(0xD8, 0x40, 0x40);
const QColor StarboardBand(0x3C, 0xB0, 0x5A);

// Draws a face with the painter it is given, in design units with the origin at
// the dial's centre; the painter is left as it was found.
class FacePainter {
public:
    // The save here and the restore in the destructor undo the hints, the translate and the scale.
    // Each axis is scaled on its own, so a non-square size stretches the face.
    FacePainter(QPainter& painter, QSize size) : painter(painter) {
        painter.save();
        painter.setRenderHint(QPainter::Antialiasing, true);
        painter.setRenderHint(QPainter::TextAntialiasing, true);
        // The widgets put the centre at the halved size, truncated.
        painter.translate(size.width() / 2, size.height() / 2);
        painter.scale(size.width() / DesignSide, size.height() / DesignSide);
    }
    ~FacePainter() { painter.restore(); }
    FacePainter(const FacePainter&) = delete;
    FacePainter& operator=(const FacePainter&) = delete;

    void disc() {
        painter.setPen(QPen(FaceRim, 3.0));
        painter.setBrush(FaceFill);
        painter.drawEllipse(QPointF(0, 0), 101.0, 101.0);
    }

    // An arc band between two face angles (clockwise from 12 o'clock).
    void band(double from, double to, double radius, const QColor& colour) {
        // Example: from 0 to Pi gives start 90 degrees and span -180, a clockwise half turn from
        // 12 to 6 o'clock; the negative span is what makes Qt draw clockwise.
        const QRectF box(-radius, -radius, 2 * radius, 2 * radius);
        // Qt counts sixteenths of a degree anticlockwise from 3 o'clock.
        const double start = 90.0 - from * 180.0 / Pi;
        const double span = -(to - from) * 180.0 / Pi;
        painter.setPen(QPen(colour, 4.0, Qt::SolidLine, Qt::FlatCap));
        painter.setBrush(Qt::NoBrush);
        painter.drawArc(box, qRound(start * 16), qRound(span * 16));
    }

    void tick(double angle, double inner, double outer, double width) {
        // sin gives x and minus cos gives y because screen y grows downward, so angle 0 lands at
        // (0, -radius), the top.
        const double s = std::sin(angle);
        const double c = std::cos(angle);
        painter.setPen(QPen(TickColour, width, Qt::SolidLine, Qt::FlatCap));
        painter.drawLine(QPointF(s * inner, -c * inner), QPointF(s * outer, -c * outer));
    }

    void text(double angle, double radius, const QString& text, int pixelSize, bool bold,
              const QColor& colour) {
        QFont font(QStringLiteral("Arial"));
        font.setPixelSize(pixelSize);
        font.setBold(bold);
        painter.setFont(font);
        painter.setPen(colour);
        const QPointF at(std::sin(angle) * radius, -std::cos(angle) * radius);
        const QRectF box(at.x() - 30, at.y() - 12, 60, 24);
        painter.drawText(box, Qt::AlignCenter, text);
    }

private:
    QPainter& painter;
};

bool Near(double a, double b) { return std::fabs(a - b) <= 1e-9 * std::max(1.0, std::fabs(b)); }

// The smallest of 1, 2, 2.5 and 5 times a power of ten that cuts span into at
// most five equal steps.
double EvenStep(double span) {
    // The search starts two decades below span's magnitude and tries the multipliers in rising
    // order within each decade, so the first hit is the smallest step. For span 20 the start is
    // exponent -1, giving 200, 100, 80 and 40 steps; exponent 0 then gives 20, 10, 8 and 4 steps,
    // so the step is 5.
    for (int exponent = static_cast<int>(std::floor(std::log10(span))) - 2;; ++exponent) {
        for (const double m : {1.0, 2.0, 2.5, 5.0}) {
            const double step = m * std::pow(10.0, exponent);
            const double steps = span / step;
            if (steps <= 5.0 + 1e-9 && Near(steps, std::round(steps))) return step;
        }
        if (exponent > 12) return span;
    }
}

QString Reading(double value) { return QString::number(value, 'g', 6); }

}  // namespace

std::vector<double> SpeedScaleReadings(double fullScale) {
    std::vector<double> readings;
    // A zero, negative, NaN or infinite full scale gives no readings; the negated comparison is
    // what catches NaN.
    if (!(fullScale > 0.0) || !std::isfinite(fullScale)) return readings;
    const double third = fullScale / 3.0;
    const double step = EvenStep(third);
    // Rounding absorbs the floating error in third / step. For full scale 60: third 20, step 5,
    // four steps, so the readings are 0, 5, 10, 15, 20, then 30, 40 and 60.
    const int steps = static_cast<int>(std::round(third / step));
    for (int i = 0; i <= steps; ++i) readings.push_back(step * i);
    readings.push_back(third * 1.5);
    readings.push_back(third * 2.0);
    readings.push_back(fullScale);
    return readings;
}

double SpeedFaceAngle(double reading, double fullScale) {
    return speeddial::NeedleAngle(reading, fullScale) + speeddial::AngleOffset;
}

Drawing SpeedDialFace(double fullScale) {
    return [fullScale](QPainter& painter, QSize size) {
        FacePainter face(painter, size);
        face.disc();
        // The band ends come from SpeedFaceAngle, so the colour change at two thirds of full scale
        // sits where the needle points for that reading.
        const double zero = SpeedFaceAngle(0.0, fullScale);
        const double twoThirds = SpeedFaceAngle(fullScale * 2.0 / 3.0, fullScale);
        const double full = SpeedFaceAngle(fullScale, fullScale);
        face.band(zero, twoThirds, 94.0, LowBand);
        face.band(twoThirds, full, 94.0, HighBand);
        // A fine tick every twentieth of a half turn: the three parts of the scale
        // each take a whole number of them.
        for (int i = 0; i <= 35; ++i) face.tick(zero + i * Pi / 20.0, 78.0, 84.0, 1.0);
        for (const double reading : SpeedScaleReadings(fullScale)) {
            const double angle = SpeedFaceAngle(reading, fullScale);
            face.tick(angle, 72.0, 84.0, 2.0);
            const QString label = Reading(reading);
            // Labels longer than three characters, such as "12.5", drop from 12 to 10 pixels to
            // fit the 60-unit text box.
            face.text(angle, 58.0, label, label.size() > 3 ? 10 : 12, false, TextColour);
        }
    };
}

Drawing CompassFace(bool maritime) {
    return [maritime](QPainter& painter, QSize size) {
        FacePainter face(painter, size);
        face.disc();
        if (maritime) {
            face.band(0.0, Pi, 94.0, StarboardBand);
            face.band(Pi, 2.0 * Pi, 94.0, PortBand);
        }
        for (int degrees = 0; degrees < 360; degrees += 5) {
            const double angle = degrees * Pi / 180.0;
            // Every 30 degrees a long 2-unit tick; other 10-degree marks start at 76 and 5-degree
            // ones at 79, so tick length grows with rank.
            if (degrees % 30 == 0) {
                face.tick(angle, 72.0, 84.0, 2.0);
            } else {
                face.tick(angle, degrees % 10 == 0 ? 76.0 : 79.0, 84.0, 1.0);
            }
        }
        if (maritime) {
            for (int degrees = 0; degrees < 360; degrees += 30) {
                // Angles past 180 show as negative: 210 reads -150 and 330 reads -30, while 180
                // stays 180. Only 0 is bold and in the north colour.
                const int shown = degrees > 180 ? degrees - 360 : degrees;
                face.text(degrees * Pi / 180.0, 58.0, QString::number(shown), 11, degrees == 0,
                          degrees == 0 ? NorthColour : TextColour);
            }
            return;
        }
        static const char* const points[] = {"N", "NE", "E", "SE", "S", "SW", "W", "NW"};
        for (int i = 0; i < 8; ++i) {
            // Even indexes are N, E, S and W, drawn larger, bold and at radius 58; the
            // intercardinals sit slightly inward in smaller type.
            const bool cardinal = i % 2 == 0;
            face.text(i * Pi / 4.0, cardinal ? 58.0 : 56.0, QLatin1String(points[i]),
                      cardinal ? 18 : 11, cardinal, i == 0 ? NorthColour : TextColour);
        }
    };
}

QImage DrawSpeedDialFace(QSize size, double fullScale) {
    return RenderDrawing(SpeedDialFace(fullScale), size);
}

QImage DrawCompassFace(QSize size, bool maritime) {
    return RenderDrawing(CompassFace(maritime), size);
}

void PaintDialHub(QPainter& painter, QSize size) {
    painter.setRenderHint(QPainter::Antialiasing, true);
    const QRectF box(0.5, 0.5, size.width() - 1.0, size.height() - 1.0);
    // The gradient centre is shifted up and left by a fifth of the box, with a radius of two
    // thirds of its width, so the light end lies toward the upper left.
    QRadialGradient shade(box.center() - QPointF(box.width() / 5, box.height() / 5),
                          box.width() / 1.5);
    shade.setColorAt(0.0, QColor(0xD8, 0xDE, 0xE4));
    shade.setColorAt(1.0, QColor(0x50, 0x5C, 0x68));
    painter.setPen(QPen(QColor(0x30, 0x38, 0x40), 1.0));
    painter.setBrush(shade);
    // Unlike the faces, there is no save or restore here: the painter keeps the hint, pen and
    // brush set in this function.
    painter.drawEllipse(box);
}

}  // namespace windfaces
