/*
 * For each of three languages, starts the main window, switches its language and grabs three pages
 * as PNG files in the screenshots folder beside the build directory. Each page is reached by
 * replacing the found-sensors list that frmCommsInit holds with fake results, then clicking a scan
 * or rescan button: two connected sensors give the found page, one receiving device with
 * receive-only checked gives the config-file prompt, and an empty list gives the not-found page.
 * After each language, the recorded boxes are cleared and entry is reset before the next start().
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QLabel>
#include <QPushButton>
#include <QStackedWidget>

#include "link/commsInit.h"
#include "services/lang.h"
#include "startupTestSupport.h"

namespace {

using MainWindowPagesPicture = StartupTest;

// Builds the comms info of a sensor found on portIndex, with fixed baud index and text and the
// identity copied from Latin-1 text.
aDeviceCommsInfo found(int portIndex, const char* identity, ConnectionMode mode) {
    aDeviceCommsInfo info;
    info.portIndex = portIndex;
    info.baudIndex = 6;
    info.baudText = QStringLiteral("19200");
    info.identity = QLatin1String(identity);
    info.mode = mode;
    return info;
}

// Saves the found page (two-way and receive-only) and the not-found page in each
// language as build/screenshots/mainWindow<Page>_<code>.png.
TEST_F(MainWindowPagesPicture, FoundAndNotFoundPagesInEnglishFrenchAndPolish) {
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    const char* codes[] = {"en", "fr", "pl"};

    // The loop index is both the combo box index and the index into codes, so the three must stay
    // in the same order.
    for (int language = 0; language < 3; ++language) {
        TFormMain* window = start();
        ASSERT_NE(window, nullptr);
        window->cbLanguage->setCurrentIndex(language);
        // Calls the handler as well as setting the index, so the chosen language is applied before
        // the window is shown and grabbed.
        window->cbLanguageSelect(language);
        window->show();
        // Captures window and language by reference, so each shot is named after the current
        // language.
        const auto shoot = [&](const char* page) {
            // Runs pending events so the page switch and relayout show in the grab.
            QCoreApplication::processEvents();
            const QImage shot = window->grab().toImage();
            const QString file =
                folder + QStringLiteral("/mainWindow%1_%2.png")
                             .arg(QLatin1String(page), QLatin1String(codes[language]));
            EXPECT_TRUE(shot.save(file)) << file.toStdString();
            EXPECT_EQ(shot.size(), QSize(830, 500));
        };

        // Must be set before the click, because the scan result is read from this list.
        frmCommsInit->GetFoundSensors() = {
            found(2, "12345 ORVANTA II 2.60 [A] PV=3", MODE_CONNECTED),
            found(16, "2381 \"ORVANTA PRO\" 3.02 [B] PV=4 HEATING=1", MODE_CONNECTED)};
        window->buScan->click();
        ASSERT_EQ(window->PageControl1->currentWidget(), window->tsFound);
        shoot("Found");

        window->cbReceiveOnly->setChecked(true);
        frmCommsInit->GetFoundSensors() = {found(0, "UNKNOWN_DEVICE", MODE_RECEIVING)};
        window->buRescan2->click();
        EXPECT_EQ(window->laMessage->text(),
                  window->GetLanguage()->Translate(QStringLiteral("SELECT_CONFIG_FILE")));
        shoot("ReceiveOnly");

        // With no sensors left, the rescan leads to the not-found page.
        frmCommsInit->GetFoundSensors().clear();
        window->buRescan2->click();
        ASSERT_EQ(window->PageControl1->currentWidget(), window->tsNotFound);
        shoot("NotFound");
        boxes->shown.clear();
        entry.reset();
    }
}

}  // namespace
