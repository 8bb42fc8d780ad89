/*
 * Saves pictures of the scan window in each of three languages. Each pass sets the language,
 * builds a fresh window, waits for the scan that its showing starts, then grabs both tab pages to
 * PNG files.
 */
#include <QCoreApplication>
#include <QDir>
#include <QImage>
#include <QPixmap>
#include <QTabWidget>
#include <QTimer>
#include <memory>

#include "link/commsInit.h"
#include "link/portScanner.h"
#include "scanFixture.h"

// The scan window after a scan that found a sensor, on its status page and its
// manual page, in each language: build/screenshots/scanWindow<Page>_<code>.png.
namespace {

using ScanWindowPicture = ScanFixture;

TEST_F(ScanWindowPicture, BothPagesInEnglishFrenchAndPolish) {
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    sensorOn(1).setIdentity(Identity);
    for (const auto& [index, code] : {std::pair{0, "en"}, std::pair{1, "fr"}, std::pair{2, "pl"}}) {
        SCOPED_TRACE(code);
        mainWindow.language->SetLanguage(index);
        TfrmCommsInit window;
        int scansDone = 0;
        QObject::connect(window.Scanner(), &PortScanner::scanFinished, [&] { ++scansDone; });
        window.show();
        ASSERT_TRUE(waitUntil([&] { return scansDone > 0; }, 30000));
        // A scan that finds a sensor leaves the page control disabled, so it is re-enabled here to
        // show the manual page.
        window.PageControl1->setEnabled(true);
        for (const auto& [page, name] : {std::pair{0, "Status"}, std::pair{1, "Manual"}}) {
            window.PageControl1->setCurrentIndex(page);
            QCoreApplication::processEvents();
            const QString file = folder + QStringLiteral("/scanWindow%1_%2.png")
                                              .arg(QLatin1String(name), QLatin1String(code));
            EXPECT_TRUE(window.grab().toImage().save(file)) << file.toStdString();
        }
        // The close timer is stopped and the window hidden, so no window is left open when the
        // next language's window is built.
        window.tmrClose->stop();
        window.hide();
    }
    // Index 0 ("en") is restored so that later tests see English captions.
    mainWindow.language->SetLanguage(0);
}

}  // namespace
