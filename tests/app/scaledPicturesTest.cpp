// The pictures the program draws in code, as its windows show them on screens of
// device pixel ratios 1, 2 and 1.5 (the offscreen platform's screens side by side,
// from tests/fixtures/scaledScreens.json: these cases have a CTest entry of their
// own). Each picture is drawn for the screen its window is on, pixel for pixel,
// with edges as sharp as the text's; a window moved to another screen draws its
// pictures again. On the first screen they are the pictures drawn at their size.
#include <QGuiApplication>
#include <QPainter>
#include <QScreen>
#include <QWindow>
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
#include "widgets/drawnPicture.h"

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
            windfaces::DrawSpeedDialFace(QSize(208, 208), 60.0));
        dialHost.resize(300, 250);
        dialArea->SetGeometry(dialHost.rect());
        windows = {{"FormMain", main},
                   {"FormStatus", status.get()},
                   {"FormConfig", configWindow.get()},
                   {"DialArea", &dialHost}};
        for (const auto& [name, window] : windows) window->show();
        QCoreApplication::processEvents();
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

}  // namespace
