// The pictures the program draws in code, as its windows show them on screens of
// device pixel ratios 1, 2 and 1.5 (the offscreen platform's screens side by side,
// from tests/fixtures/scaledScreens.json: these cases have a CTest entry of their
// own). Each picture is drawn for the screen its window is on, pixel for pixel,
// with edges as sharp as the text's; a window moved to another screen draws its
// pictures again. On the first screen they are the pictures drawn at their size.
// The needle dial and the bar gauge keep their pictures in picture pixels and are
// shown drawn at the ratio too: needle, bar and markers as well as their faces.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
#include <algorithm>
#include <cmath>
#include <functional>
#include <map>

#include "config/config.h"
#include "config/configWindow.h"
#include "display/formStatus.h"
#include "display/kit/dialArea.h"
#include "display/kit/windDialFaces.h"
#include "services/mainArtwork.h"
#include "services/statusArtwork.h"
#include "startupTestSupport.h"
#include "widgets/CorvelDial.h"
#include "widgets/corvelGauge.h"
#include "widgets/drawnPicture.h"
#include "widgets/gaugeFace.h"

namespace {

struct Picture {
    const char* window;
    const char* name;
    Drawing drawing;
    QSize size;
    // Drawn on a transparent ground, with edges to measure.
    bool transparent = true;
};

// Every picture that a window shows, by the window's object name.
const std::vector<Picture>& Pictures() {
    static const std::vector<Picture> pictures = {
        {"FormMain", "Image1", PaintProductLogo, {250, 64}},
        {"FormMain", "Image3", PaintMakerLogo, {170, 50}},
        {"FormMain", "Image2", PaintWelcomePicture, {663, 318}, false},
        {"FormStatus", "Image1", PaintProductLogo, {220, 56}},
        {"FormStatus", "Image2", PaintMakerLogo, {160, 46}},
        {"FormStatus", "ImageConnectionFull", ConnectionDrawing(ConnectionPicture::Full), {48, 48}},
        {"FormStatus", "ImageConnectionHalf", ConnectionDrawing(ConnectionPicture::Half), {48, 48}},
        {"FormStatus", "ImageConnectionNone", ConnectionDrawing(ConnectionPicture::None), {48, 48}},
        {"FormStatus", "ImageBadConnection", PaintBadConnectionPicture, {48, 48}},
        {"FormStatus", "Image5", PaintClockPicture, {14, 14}},
        {"FormConfig", "ImageConnectionNone", ConnectionDrawing(ConnectionPicture::None), {16, 18}},
        {"FormConfig", "ImageConnectionFull", ConnectionDrawing(ConnectionPicture::Full), {16, 18}},
        {"FormConfig", "ImageConnectionHalf", ConnectionDrawing(ConnectionPicture::Half), {16, 18}},
        {"FormConfig", "Image5", PaintClockPicture, {18, 18}},
        // A dial 250 square: its hub is 25 square, drawn for that size too.
        {"DialArea", "ImageDialSpeedCentre", windfaces::PaintDialHub, {20, 20}},
    };
    return pictures;
}

// Pixels partly covered: the blended band along the picture's edges.
int blendedPixels(const QImage& image) {
    const QImage argb = image.convertToFormat(QImage::Format_ARGB32);
    int count = 0;
    for (int y = 0; y < argb.height(); ++y) {
        for (int x = 0; x < argb.width(); ++x) {
            const int alpha = qAlpha(argb.pixel(x, y));
            if (alpha > 0 && alpha < 255) ++count;
        }
    }
    return count;
}

// The largest difference of one colour channel between the shot's pixels from
// `at` on and the picture's.
int largestDifference(const QImage& shot, QPoint at, const QImage& picture) {
    int largest = 0;
    for (int y = 0; y < picture.height(); ++y) {
        for (int x = 0; x < picture.width(); ++x) {
            const QPoint p = at + QPoint(x, y);
            if (!shot.rect().contains(p)) return 255;
            const QRgb a = shot.pixel(p);
            const QRgb b = picture.pixel(x, y);
            largest = std::max({largest, qAbs(qRed(a) - qRed(b)), qAbs(qGreen(a) - qGreen(b)),
                                qAbs(qBlue(a) - qBlue(b))});
        }
    }
    return largest;
}

// Pixels of row y, from x0 to x1, whose colour is neither (nearly) the one at x0
// nor the one at x1: the blended band of an edge between two flat colours.
int bandAcross(const QImage& image, int y, int x0, int x1) {
    const QRgb from = image.pixel(x0, y);
    const QRgb to = image.pixel(x1, y);
    const auto near = [](QRgb a, QRgb b) {
        return qAbs(qRed(a) - qRed(b)) <= 8 && qAbs(qGreen(a) - qGreen(b)) <= 8 &&
               qAbs(qBlue(a) - qBlue(b)) <= 8;
    };
    int band = 0;
    for (int x = x0; x <= x1; ++x) {
        const QRgb pixel = image.pixel(x, y);
        if (!near(pixel, from) && !near(pixel, to)) ++band;
    }
    return band;
}

// An edge of a flat-coloured shape, probed row by row in design pixels.
struct ShapeEdge {
    const char* what;
    int top, bottom;          // rows
    double x0, slope, reach;  // searched from x0 + slope * (row - top), over reach
    QRgb colour;              // the shape's first pixel from there on is of this colour
};

// The largest step, in device pixels, of the edge from one row to the next.
int largestStep(const QImage& shot, qreal dpr, const ShapeEdge& edge) {
    int largest = 0;
    int last = -1;
    for (int y = qCeil(edge.top * dpr); y <= int(edge.bottom * dpr); ++y) {
        const double from = (edge.x0 + edge.slope * (y / dpr - edge.top)) * dpr;
        int found = -1;
        for (int x = int(from); x <= int(from + edge.reach * dpr); ++x) {
            if ((shot.pixel(x, y) & 0xFFFFFFu) == edge.colour) {
                found = x;
                break;
            }
        }
        if (found < 0) return 1000;
        if (last >= 0) largest = std::max(largest, qAbs(found - last));
        last = found;
    }
    return largest;
}

// A face's edge from the window ground into a flat colour, in design pixels.
struct FaceEdge {
    const char* what;
    int top, bottom;  // rows
    int x0, x1;       // from the ground to the colour
};

// The blended band across the edge, in device pixels, on average over its rows.
double averageBand(const QImage& shot, qreal dpr, const FaceEdge& edge) {
    int rows = 0;
    int band = 0;
    for (int y = qCeil(edge.top * dpr); y <= int(edge.bottom * dpr); ++y, ++rows) {
        band += bandAcross(shot, y, int(edge.x0 * dpr), int(edge.x1 * dpr));
    }
    return double(band) / rows;
}

int pixelsOf(const QImage& shot, QRect area, QRgb colour) {
    int count = 0;
    for (int y = area.top(); y <= area.bottom(); ++y) {
        for (int x = area.left(); x <= area.right(); ++x) {
            if ((shot.pixel(x, y) & 0xFFFFFFu) == colour) ++count;
        }
    }
    return count;
}

class ScaledScreens : public StartupTest {
protected:
    void SetUp() override {
        if (QGuiApplication::screens().size() < 3) {
            GTEST_SKIP() << "needs the three screens of tests/fixtures/scaledScreens.json";
        }
        main = start();
        ASSERT_NE(main, nullptr);
        status = std::make_unique<TFormStatus>(nullptr);
        configWindow = std::make_unique<TFormConfigWindow>(model);
        dialHost.setObjectName(QStringLiteral("DialArea"));
        dialArea = std::make_unique<TDialArea>(
            &dialHost, TDialArea::Names{"CorvelDialWindSpeed", "ImageDialSpeedCentre"},
            windfaces::SpeedDialFace(60.0));
        dialHost.resize(300, 250);
        dialArea->SetGeometry(dialHost.rect());
        setUpIndicators();
        windows = {{"FormMain", main},
                   {"FormStatus", status.get()},
                   {"FormConfig", configWindow.get()},
                   {"DialArea", &dialHost},
                   {"Indicators", &indicatorHost}};
        for (const auto& [name, window] : windows) window->show();
        QCoreApplication::processEvents();
    }

    // A speed dial, its needle 0.35 rad right of 12 o'clock, and a red bar gauge at
    // half height with its markers at a quarter and three quarters, both at their
    // design size.
    void setUpIndicators() {
        dial = new TCorvelDial(&indicatorHost);
        dial->setGeometry(0, 0, 208, 208);
        dial->LoadPicture(QSize(208, 208), windfaces::SpeedDialFace(60.0));
        dial->Initialise(0.35, 85, 30, 0.04, 20.0, 10.0, false, 85.0, 7.0, 0.06);
        dial->ShowNeedle(true);
        dial->EnableNeedle(true);
        dial->DrawAngle();
        gauge = new TCorvelGauge(&indicatorHost);
        gauge->setGeometry(220, 0, 33, 209);
        gauge->LoadPicture(QSize(33, 209), GaugeFace({13, 196}, {16, 10}));
        gauge->Initialise({13, 196}, {16, 10}, 2.0, 10.0, 0xFF0000u, 5.0, 7.0, 7.0);
        gauge->ShowLevel(true);
        gauge->EnableLevel(true);
        gauge->DrawBar();
        gauge->DrawMinMaxMarkers(0.25, 0.75);
        indicatorHost.resize(260, 215);
    }

    // Moves every window to the screen, as a user drags it there.
    void moveTo(QScreen* screen) {
        for (const auto& [name, window] : windows) {
            window->windowHandle()->setScreen(screen);
            window->move(screen->availableGeometry().topLeft() + QPoint(20, 20));
        }
        QCoreApplication::processEvents();
    }

    // Shows the picture alone in its place: the state pictures share theirs.
    static void showAlone(DrawnPicture& picture) {
        for (DrawnPicture* other : picture.parentWidget()->findChildren<DrawnPicture*>(
                 QString(), Qt::FindDirectChildrenOnly)) {
            if (other != &picture && other->geometry() == picture.geometry()) {
                other->hide();
            }
        }
        picture.show();
    }

    TFormMain* main = nullptr;
    TFormConfig model;
    std::unique_ptr<TFormStatus> status;
    std::unique_ptr<TFormConfigWindow> configWindow;
    QWidget dialHost;
    std::unique_ptr<TDialArea> dialArea;
    QWidget indicatorHost;
    TCorvelDial* dial = nullptr;
    TCorvelGauge* gauge = nullptr;
    std::map<std::string, QWidget*> windows;
};

TEST_F(ScaledScreens, EveryPictureIsDrawnForTheScreenItsWindowIsOn) {
    for (QScreen* screen : QGuiApplication::screens()) {
        const qreal dpr = screen->devicePixelRatio();
        SCOPED_TRACE(dpr);
        moveTo(screen);
        for (const Picture& entry : Pictures()) {
            SCOPED_TRACE(std::string(entry.window) + "." + entry.name);
            QWidget* window = windows.at(entry.window);
            ASSERT_EQ(window->devicePixelRatioF(), dpr);
            auto* picture = window->findChild<DrawnPicture*>(QLatin1String(entry.name));
            ASSERT_NE(picture, nullptr);
            showAlone(*picture);
            const QImage shot = window->grab().toImage();
            ASSERT_EQ(shot.devicePixelRatio(), dpr);

            // The picture as drawn for the ratio: its pixels, not the design size's stretched.
            const QRect area = picture->pictureRect();
            const QImage drawn = RenderDrawing(entry.drawing, entry.size, area.size(), dpr);
            const QPixmap& shown = picture->shownPicture();
            EXPECT_EQ(shown.devicePixelRatio(), dpr);
            EXPECT_EQ(shown.size(), drawn.size());
            EXPECT_EQ(shown.toImage().convertToFormat(drawn.format()), drawn);

            // In the window, pixel for pixel, over the ground beside it; a last
            // row or column that only partly lies on the widget is left out.
            const QPoint at = (QPointF(picture->mapTo(window, area.topLeft())) * dpr).toPoint();
            QImage expected(int(area.width() * dpr), int(area.height() * dpr),
                            QImage::Format_RGB32);
            expected.fill(shot.pixel(at));
            QImage plain = drawn;
            plain.setDevicePixelRatio(1.0);
            QPainter(&expected).drawImage(0, 0, plain);
            int best = 255;
            for (int dy = -1; dy <= 1; ++dy) {
                for (int dx = -1; dx <= 1; ++dx) {
                    best = std::min(best, largestDifference(shot, at + QPoint(dx, dy), expected));
                }
            }
            EXPECT_LE(best, 2) << "the shot shows the picture drawn at " << dpr;

            // Its edges: a blended band no wider than at design size, where the
            // design-size picture stretched to the screen's pixels blends a wider one.
            if (dpr > 1.0 && entry.transparent) {
                const QImage stretched =
                    RenderDrawing(entry.drawing, entry.size, area.size(), 1.0)
                        .scaled(drawn.size(), Qt::IgnoreAspectRatio, Qt::SmoothTransformation);
                EXPECT_LT(blendedPixels(drawn), 0.7 * blendedPixels(stretched))
                    << blendedPixels(drawn) << " of " << blendedPixels(stretched);
            }
        }
    }
}

// The needle and the bar's markers step along their slanted edges by one device
// pixel, not by a stretched picture pixel; the edges of the faces blend no wider
// than at ratio 1; and the needle covers the same part of the face.
TEST_F(ScaledScreens, DialsAndGaugesAreDrawnForTheScreenTheirWindowIsOn) {
    // The needle's left edge, from 70 to 20 pixels from the centre (104, 104); the
    // upper edge of the marker at three quarters, tip (21, 56), base at x 28.
    const double tan = std::tan(0.35);
    const ShapeEdge shapes[] = {
        {"needle", 38, 85, 104 + 66 * tan - 10, -tan, 20, 0xFFFFFFu},
        {"marker", 51, 55, 220 + 24, -1.0, 8, 0xC0C0C0u},
        {"marker", 57, 61, 220 + 20, 1.0, 8, 0xC0C0C0u},
    };
    // The rim of the dial's face beside its centre, and the gauge's glass tube.
    const FaceEdge faces[] = {
        {"dial rim", 94, 114, 0, 3},
        {"gauge tube", 50, 80, 220 + 8, 220 + 12},
    };
    std::map<std::string, double> atOne;
    int needleAtOne = 0;
    // Ratio 1 first: it is the measure of the others.
    QList<QScreen*> screens = QGuiApplication::screens();
    std::sort(screens.begin(), screens.end(),
              [](QScreen* a, QScreen* b) { return a->devicePixelRatio() < b->devicePixelRatio(); });
    ASSERT_EQ(screens.front()->devicePixelRatio(), 1.0);
    for (QScreen* screen : screens) {
        const qreal dpr = screen->devicePixelRatio();
        SCOPED_TRACE(dpr);
        moveTo(screen);
        ASSERT_EQ(indicatorHost.devicePixelRatioF(), dpr);
        const QImage shot = indicatorHost.grab().toImage();
        ASSERT_EQ(shot.devicePixelRatio(), dpr);
        const int needle = pixelsOf(shot, QRect(0, 0, int(208 * dpr), int(208 * dpr)), 0xFFFFFFu);
        if (dpr == 1.0) needleAtOne = needle;
        EXPECT_NEAR(needle, needleAtOne * dpr * dpr, needleAtOne * dpr * dpr * 0.15);
        for (const ShapeEdge& edge : shapes) {
            const std::string key = std::string(edge.what) + std::to_string(edge.top);
            const int step = largestStep(shot, dpr, edge);
            if (dpr == 1.0) atOne[key] = step;
            EXPECT_LE(step, atOne[key]) << edge.what << " from row " << edge.top;
        }
        for (const FaceEdge& edge : faces) {
            const double band = averageBand(shot, dpr, edge);
            if (dpr == 1.0) atOne[edge.what] = band;
            EXPECT_LE(band, atOne[edge.what] + 0.25) << edge.what;
        }
    }
}

}  // namespace
