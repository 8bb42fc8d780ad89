/*
 * Renders the status window once per language and saves each grab as a PNG in a screenshots folder
 * beside the build directory. Before the loop it sets a fixed clock, a substituted-input sensor
 * profile and a report format that includes HEATSTAT through the StatusWindowTest fixture. Each
 * pass selects the language, starts a fresh receiving-mode window and fires the refresh and clock
 * ticks by hand, so the labels hold data before the grab. It then checks the translated captions,
 * the window size and the pixel colours of the header, footer and two buttons. It closes the
 * window and clears the recorded message boxes before the next language.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPixmap>
#include <QPushButton>

#include "platform/clock.h"
#include "statusWindowSupport.h"

namespace {

struct Language {
    // One row per language: the index passed to SetLanguage, the code used in the file name, and
    // the captions the real-time and default-settings buttons must show.
    int index;
    const char* code;
    QString realTime;
    QString defaults;
};

using StatusWindowPicture = StatusWindowTest;

// Saves the window with stand-in panels in each language as
// build/screenshots/statusWindow_<code>.png and checks its captions and colours.
TEST_F(StatusWindowPicture, WindowInEnglishFrenchAndPolish) {
    const Language languages[] = {
        {0, "en", QStringLiteral("Real time"), QStringLiteral("Default settings")},
        {1, "fr", QStringLiteral("Temps réel"), QStringLiteral("Réglages par défaut")},
        {2, "pl", QStringLiteral("Na bieżąco"), QStringLiteral("Ustawienia domyślne")},
    };
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    // mkpath also succeeds when the folder already exists, so repeated runs overwrite the earlier
    // pictures.
    ASSERT_TRUE(QDir().mkpath(folder));
    const ClockSource previousClock =
        setClockSource([] { return QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9)); });
    useProfile(SensorProfiles::substitutedInputs());
    useFormat("NODE,DIR,SPEED,PRESS,RH,TEMP,HEATSTAT,STATUS,CHECK", "-, -, MS, HPA, %, C, -, -, -");

    for (const Language& language : languages) {
        SCOPED_TRACE(language.code);
        mainWindow.language->SetLanguage(language.index);
        auto window = startWindow(MODE_RECEIVING,
                                  QStringLiteral("2381 \"ORVANTA PRO\" 3.02 [B] PV=4 HEATING=1"));
        EXPECT_EQ(window->BitBtnRealTime->text(), language.realTime);
        // The default-settings caption may wrap over two lines, so its newlines become spaces
        // before the comparison.
        EXPECT_EQ(window->buDefaultSettings->text().replace(QLatin1Char('\n'), QLatin1Char(' ')),
                  language.defaults);
        window->tmrRefreshTimer();
        window->TimerClockTimer();
        window->show();
        // Lets the show and its pending layout events run, so the grab sees the laid-out window.
        QCoreApplication::processEvents();

        const QImage shot = window->grab().toImage();
        const QString file =
            folder + QStringLiteral("/statusWindow_%1.png").arg(QLatin1String(language.code));
        EXPECT_TRUE(shot.save(file)) << file.toStdString();

        EXPECT_EQ(shot.size(), QSize(760, 625));
        EXPECT_EQ(shot.pixelColor(2, 2), QColor(Qt::white)) << "header";
        EXPECT_EQ(shot.pixelColor(2, shot.height() - 3), QColor(54, 54, 54)) << "footer";
        // Maps a point two pixels inside the button into window coordinates, which are also the
        // grab's coordinates.
        const QPoint left = window->BitBtnRealTime->mapTo(window.get(), QPoint(2, 2));
        EXPECT_EQ(shot.pixelColor(left), QColor(0, 189, 213)) << "averaging button";
        const QPoint right = window->buLoadSettings->mapTo(window.get(), QPoint(2, 2));
        EXPECT_EQ(shot.pixelColor(right), QColor(0, 181, 213)) << "settings button";
        window->close();
        // Clears the recorded message boxes so that one language's boxes do not carry into the
        // next pass.
        boxes->shown.clear();
    }
    setClockSource(previousClock);
}

}  // namespace
