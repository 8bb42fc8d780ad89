/*
 * Checks the main window's welcome page in three languages and the scaling of its welcome picture.
 * The first test writes a settings copy that selects each language, starts the window, compares
 * three captions with expected text, saves a grab, and samples the header, footer and scan-button
 * colours. The second test resizes the window to its minimum width, 830 and its maximum width. It
 * then measures the part of Image2 that differs from the panel colour and checks that this area
 * keeps the 663 by 318 proportions and fills the space in width or in height.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "startupTestSupport.h"
#include "widgets/drawnPicture.h"

namespace {

// One language case: index is passed to settingsWith, code names the saved file, and the three
// strings are the captions expected in that language.
struct Language {
    int index;
    const char* code;
    QString scan;
    QString connectToFirst;
    QString receiveOnly;
};

using MainWindowPicture = StartupTest;

// Saves the welcome page in each language as build/screenshots/mainWindow_<code>.png
// and checks the captions and the panels' colours on the picture.
TEST_F(MainWindowPicture, WelcomePageInEnglishFrenchAndPolish) {
    const Language languages[] = {
        {0, "en", QStringLiteral("Scan"), QStringLiteral("Connect to the first device found"),
         QStringLiteral("Connection is receive only")},
        {1, "fr", QStringLiteral("Rechercher"),
         QStringLiteral("Se connecter au premier appareil trouvé"),
         QStringLiteral("Liaison en réception seule")},
        {2, "pl", QStringLiteral("Skanuj"),
         QStringLiteral("Połącz z pierwszym znalezionym urządzeniem"),
         QStringLiteral("Połączenie tylko do odbioru")},
    };
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));

    for (const Language& language : languages) {
        writeWorkingCopy(settingsWith(1, language.index));
        TFormMain* window = start();
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(window->buScan->text(), language.scan);
        EXPECT_EQ(window->cbLabelConnectToFirst->text(), language.connectToFirst);
        EXPECT_EQ(window->cbLabelReceiveOnly->text(), language.receiveOnly);

        window->show();
        QCoreApplication::processEvents();
        const QImage shot = window->grab().toImage();
        const QString file =
            folder + QStringLiteral("/mainWindow_%1.png").arg(QLatin1String(language.code));
        EXPECT_TRUE(shot.save(file)) << file.toStdString();

        // The size is asserted first because the pixel reads below, such as row 497, need a
        // 500-high picture.
        ASSERT_EQ(shot.size(), QSize(830, 500));
        EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::white)) << "header";
        EXPECT_EQ(shot.pixelColor(2, 497), QColor(54, 54, 54)) << "footer";
        // Maps the button's local point (3, 3) into window coordinates, where the grab's pixels
        // lie.
        const QPoint button = window->buScan->mapTo(window, QPoint(3, 3));
        EXPECT_EQ(shot.pixelColor(button), QColor(0, 189, 213)) << "scan button";
        boxes->shown.clear();
    }
}

// The part of the picture that is not the panel's colour: where the picture is drawn.
QRect drawnArea(const QImage& image, const QColor& panel) {
    // Starts as a null rect; uniting a null rect with a pixel rect yields that rect, so the loop
    // builds the bounding box of every differing pixel. For example, pixels (5,3) and (10,7) give
    // QRect(5,3,6,5). An image of only panel colour stays null.
    QRect area;
    for (int y = 0; y < image.height(); ++y) {
        for (int x = 0; x < image.width(); ++x) {
            if (image.pixelColor(x, y) != panel) area |= QRect(x, y, 1, 1);
        }
    }
    return area;
}

// The welcome picture keeps its proportions at every window width the window allows.
TEST_F(MainWindowPicture, WelcomePictureKeepsItsProportionsAtTheNarrowestAndWidestWindow) {
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    window->show();
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    // The design proportion, about 2.085.
    const double designed = 663.0 / 318.0;
    for (const int width : {window->minimumWidth(), 830, window->maximumWidth()}) {
        SCOPED_TRACE(width);
        window->resize(width, window->height());
        QCoreApplication::processEvents();
        // The window may clamp the resize, so the width is checked before measuring.
        ASSERT_EQ(window->width(), width);
        const QImage shot = window->grab().toImage();
        shot.save(folder + QStringLiteral("/mainWindow_width%1.png").arg(width));
        // Image2's rectangle in window coordinates, cut out of the grab below.
        const QRect space(window->Image2->mapTo(window, QPoint()), window->Image2->size());
        const QRect area = drawnArea(shot.copy(space), QColor(54, 54, 54));
        // Passes when the drawn area reaches within 2 pixels of the space's width or of its
        // height, that is, the picture is scaled as large as it fits.
        EXPECT_TRUE(area.width() >= space.width() - 2 || area.height() >= space.height() - 2)
            << "as large as the space allows";
        EXPECT_NEAR(double(area.width()) / area.height(), designed, 0.01)
            << area.width() << " x " << area.height();
    }
}

}  // namespace
