/*
 * Tests the scan window. It scans when shown and when Scan is clicked. It lists each port's status
 * and fills the manual page from the loaded settings. It closes, or refuses to close while busy,
 * depending on what the scan found and whether connect-to-first is set. The fixture counts
 * scanFinished signals, and showAndWaitForScan waits for the next one. Simulated sensors are
 * published through the fixture's ports folder, and message boxes are recorded by the fake message
 * service.
 */
#include <QComboBox>
#include <QCoreApplication>
#include <QElapsedTimer>
#include <QGroupBox>
#include <QLineEdit>
#include <QListWidget>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "link/commsInit.h"
#include "link/scanFixture.h"

// The scan window: when it scans, what it shows, when it closes.
namespace {

class ScanWindow : public ScanFixture {
protected:
    void SetUp() override {
        ScanFixture::SetUp();
        // Each finished scan increments scansDone, which tests compare before and after an action.
        QObject::connect(window.Scanner(), &PortScanner::scanFinished, [this] { ++scansDone; });
    }

    void TearDown() override {
        window.hide();
        ScanFixture::TearDown();
    }

    // Shows the window and waits for the scan that the showing starts.
    void showAndWaitForScan() {
        // The count is taken before show() so that a later showing waits for its own scan, not one
        // already counted.
        const int before = scansDone;
        window.show();
        ASSERT_TRUE(waitUntil([&] { return scansDone > before; }, 30000));
    }

    // lbPorts has one item per listed port, in the form "COM1: <status>".
    QStringList portLines() const {
        QStringList lines;
        for (int i = 0; i < window.lbPorts->count(); ++i)
            lines.append(window.lbPorts->item(i)->text());
        return lines;
    }

    bool boxShown(const QString& caption, const QString& text) {
        for (const auto& box : messageService->shown) {
            if (box.caption == caption && box.text == text) return true;
        }
        return false;
    }

    TfrmCommsInit window;
    int scansDone = 0;
};

// No sensor is published, so the ports folder is empty: an error box is shown and the manual page
// stays usable.
TEST_F(ScanWindow, NoPortListedShowsAnErrorAndLeavesTheManualPageOpen) {
    showAndWaitForScan();
    ASSERT_EQ(messageService->shown.size(), 1u);
    EXPECT_EQ(messageService->shown[0].caption, "Error");
    EXPECT_EQ(messageService->shown[0].text, "No comm ports available");
    EXPECT_TRUE(window.GetFoundSensors().empty());
    EXPECT_TRUE(portLines().isEmpty());
    EXPECT_EQ(window.gbProgress->title(), "Scan complete");
    EXPECT_EQ(window.buScan->text(), "Scan");
    EXPECT_EQ(window.buClose->text(), "Close");
    EXPECT_TRUE(window.buClose->isEnabled());
    EXPECT_TRUE(window.PageControl1->isEnabled());
    EXPECT_TRUE(window.isVisible());
}

// Activation events start no scan. A Scan click finishes within the click, so scansDone is 2
// straight after it. Three empty scans each raise the "No comm ports available" box, giving three
// boxes.
TEST_F(ScanWindow, ScansOncePerShowingAndOnScanNotOnActivation) {
    showAndWaitForScan();
    ASSERT_EQ(scansDone, 1);
    for (int i = 0; i < 3; ++i) {
        QEvent deactivate(QEvent::WindowDeactivate);
        QCoreApplication::sendEvent(&window, &deactivate);
        QEvent activate(QEvent::WindowActivate);
        QCoreApplication::sendEvent(&window, &activate);
        window.activateWindow();
    }
    processEventsFor(200);
    EXPECT_EQ(scansDone, 1);

    window.buScan->click();
    EXPECT_EQ(scansDone, 2);

    window.hide();
    showAndWaitForScan();
    EXPECT_EQ(scansDone, 3);
    EXPECT_EQ(messageService->shown.size(), 3u);
}

// manualComport 4 fills edComPort with "4", and manualBaudRate 8 selects cbBaud index 8 out of its
// ten rates, from 110 up to 115200.
TEST_F(ScanWindow, ShowingFillsCaptionsAndTheManualPage) {
    ScanSettings s;
    s.manualComport = 4;
    s.manualBaudRate = 8;
    useSettings(s);
    showAndWaitForScan();

    EXPECT_EQ(window.objectName(), "frmCommsInit");
    EXPECT_TRUE(window.windowTitle().startsWith("Nimbalo "));
    EXPECT_TRUE(window.windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_TRUE(window.isModal());
    for (const char* name : {"gbProgress", "buScan", "pb1", "PageControl1", "tabStatus", "lbPorts",
                             "tabManual", "gbPortSettings", "edComPort", "cbBaud", "buTry", "Memo2",
                             "buClose", "tmrClose", "tmrTimeout"}) {
        EXPECT_NE(window.findChild<QObject*>(name), nullptr) << name;
    }
    EXPECT_EQ(window.tmrClose->interval(), 1000);
    EXPECT_EQ(window.findChild<QTimer*>("tmrTimeout")->interval(), 2000);

    EXPECT_EQ(window.PageControl1->tabText(0), "Status");
    EXPECT_EQ(window.PageControl1->tabText(1), "Manual setup");
    EXPECT_EQ(window.gbPortSettings->title(), "Select the port settings");
    EXPECT_EQ(window.buTry->text(), "Try");

    EXPECT_EQ(window.edComPort->text(), "4");
    ASSERT_EQ(window.cbBaud->count(), 10);
    EXPECT_EQ(window.cbBaud->itemText(0), "110");
    EXPECT_EQ(window.cbBaud->itemText(9), "115200");
    EXPECT_EQ(window.cbBaud->currentIndex(), 8);
    EXPECT_TRUE(window.buTry->isEnabled());
}

// Stored index 12 is past the ten cbBaud entries, so nothing is selected and Try stays disabled
// until a rate is chosen.
TEST_F(ScanWindow, StoredBaudIndexOutsideTheListSelectsNothing) {
    ScanSettings s;
    s.manualBaudRate = 12;
    useSettings(s);
    showAndWaitForScan();
    EXPECT_EQ(window.cbBaud->currentIndex(), -1);
    EXPECT_FALSE(window.buTry->isEnabled());
    window.cbBaud->setCurrentIndex(6);
    EXPECT_TRUE(window.buTry->isEnabled());
}

// With language 1, captions come from Translate and are checked against it, not against fixed
// English text.
TEST_F(ScanWindow, CaptionsFollowTheLanguage) {
    mainWindow.language->SetLanguage(1);
    showAndWaitForScan();
    EXPECT_EQ(window.buScan->text(), mainWindow.language->Translate("SCAN"));
    EXPECT_EQ(window.gbProgress->title(), mainWindow.language->Translate("SCAN_COMPLETE"));
    EXPECT_NE(window.gbProgress->title(), "Scan complete");
}

// Without connectToFirst, a find offers "Next" and starts no close timer. Waiting 1300 ms, longer
// than tmrClose's 1000 ms interval, shows the window staying up.
TEST_F(ScanWindow, FindsListsAndOffersNext) {
    sensorOn(1).setIdentity(Identity);
    showAndWaitForScan();

    ASSERT_EQ(window.GetFoundSensors().size(), 1u);
    EXPECT_EQ(window.GetFoundSensors().front().mode, MODE_CONNECTED);
    EXPECT_EQ(portLines(), QStringList({QStringLiteral("COM1: ") + IdentityWithoutPrefix}));
    EXPECT_EQ(window.buClose->text(), "Next");
    EXPECT_FALSE(window.PageControl1->isEnabled());
    EXPECT_EQ(window.PageControl1->currentWidget(), window.tabStatus);
    EXPECT_FALSE(window.tmrClose->isActive());
    processEventsFor(1300);
    EXPECT_TRUE(window.isVisible());

    window.buClose->click();
    EXPECT_FALSE(window.isVisible());
    // The results stay with the window until its next scan.
    EXPECT_EQ(window.GetFoundSensors().size(), 1u);
}

// Receive-only: COM1 silent, COM2 and COM3 streaming at 19200. Each visit first
// sets 19200, so a sensor that saw no rate set was never visited.
TEST_F(ScanWindow, ConnectToFirstStopsAtTheFirstFindAndClosesAboutASecondLater) {
    // Every visit starts at 19200, so COM2's single rate, {19200}, proves it was found on its
    // first try. The 150 ms data wait keeps silent COM1's five rates short. portIndex 1 is COM2.
    ScanSettings s;
    s.firstTryBaud = 19200;
    useSettings(s);
    mainWindow.receiveOnly = true;
    mainWindow.connectToFirst = true;
    window.Scanner()->SetDataWaitMs(150);
    sensorOn(1);
    for (const int com : {2, 3}) {
        sensorOn(com).setSensorBaud(19200);
        sensors[com]->streamLine(dataLine(), 20);
    }
    QElapsedTimer sinceScanEnd;
    // This second connection starts the clock when the scan ends, to measure the close delay.
    QObject::connect(window.Scanner(), &PortScanner::scanFinished, [&] { sinceScanEnd.start(); });

    showAndWaitForScan();
    ASSERT_EQ(window.GetFoundSensors().size(), 1u);
    EXPECT_EQ(window.GetFoundSensors().front().portIndex, 1);
    EXPECT_EQ(window.GetFoundSensors().front().identity, "UNKNOWN_DEVICE");
    EXPECT_EQ(ratesTried(*sensors[2]), std::vector<int>({19200}));
    EXPECT_FALSE(visited(*sensors[3]));
    EXPECT_EQ(portLines(),
              QStringList({"COM1: No sensor found", "COM2: UNKNOWN_DEVICE", "COM3: Not scanned"}));
    EXPECT_TRUE(window.tmrClose->isActive());
    EXPECT_TRUE(window.isVisible());

    ASSERT_TRUE(waitUntil([&] { return !window.isVisible(); }, 5000));
    // tmrClose's 1000 ms interval less scheduling slack gives the 900 ms lower bound.
    EXPECT_GE(sinceScanEnd.elapsed(), 900);
}

// Clicking Close while tmrClose is pending hides the window and stops the timer, so no later close
// fires.
TEST_F(ScanWindow, ClosingBeforeTheDelayCancelsThePendingClose) {
    mainWindow.connectToFirst = true;
    sensorOn(1).setIdentity(Identity);
    showAndWaitForScan();
    ASSERT_TRUE(window.tmrClose->isActive());
    window.buClose->click();
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(window.tmrClose->isActive());
}

// Receive-only, silent sensors on COM1 and COM2; the third rate on COM1 is 9600.
TEST_F(ScanWindow, AbortDuringABaudTryEndsTheScanAndVisitsNoFurtherPort) {
    // A 300 ms wait per rate leaves time for the watcher to act mid-try. The abort is made once
    // pb1 reads 2, which the expected rates place during COM1's third rate, 9600.
    ScanSettings s;
    s.firstTryBaud = 19200;
    useSettings(s);
    mainWindow.receiveOnly = true;
    window.Scanner()->SetDataWaitMs(300);
    sensorOn(1);
    sensorOn(2);

    bool aborted = false;
    bool closeRefused = false;
    bool rejectRefused = false;
    QTimer watcher;
    QObject::connect(&watcher, &QTimer::timeout, [&] {
        if (aborted || window.pb1->value() != 2) return;
        aborted = true;
        // While the scan runs, close() returns false and reject() leaves the window shown; Scan
        // has become "Abort" and Close is disabled.
        closeRefused = !window.close() && window.isVisible();
        window.reject();
        rejectRefused = window.isVisible();
        EXPECT_EQ(window.buScan->text(), "Abort");
        EXPECT_FALSE(window.buClose->isEnabled());
        window.buScan->click();
        EXPECT_EQ(window.buScan->text(), "Scan");
    });
    watcher.start(5);

    showAndWaitForScan();
    ASSERT_TRUE(aborted);
    EXPECT_TRUE(closeRefused);
    EXPECT_TRUE(rejectRefused);
    EXPECT_EQ(window.gbProgress->title(), "Scan aborted");
    EXPECT_EQ(ratesTried(*sensors[1]), std::vector<int>({19200, 4800, 9600}));
    EXPECT_FALSE(visited(*sensors[2]));
    EXPECT_EQ(portLines(), QStringList({"COM1: No sensor found", "COM2: Not scanned"}));
    EXPECT_TRUE(window.buClose->isEnabled());
    EXPECT_TRUE(window.PageControl1->isEnabled());
    EXPECT_TRUE(window.isVisible());
}

// Closing stores the manual page's values. "7" is stored as 7, a non-numeric "abc" is stored as 1,
// and the baud index is stored either way. The window is shown again before the next case.
TEST_F(ScanWindow, ClosingKeepsTheManualSettingsInTheDocument) {
    showAndWaitForScan();
    const struct {
        QString port;
        int baudIndex;
        int storedPort;
    } cases[] = {{"7", 3, 7}, {"abc", 9, 1}};
    for (const auto& c : cases) {
        window.edComPort->setText(c.port);
        window.cbBaud->setCurrentIndex(c.baudIndex);
        window.buClose->click();
        EXPECT_FALSE(window.isVisible());
        int port = 0;
        int baud = 0;
        ASSERT_TRUE(settings.GetManualComport(port));
        ASSERT_TRUE(settings.GetManualBaudRate(baud));
        EXPECT_EQ(port, c.storedPort) << c.port.toStdString();
        EXPECT_EQ(baud, c.baudIndex);
        showAndWaitForScan();
    }
}

// ShowModal returns the result queued in the message service, and the window is not left shown
// afterwards.
TEST_F(ScanWindow, ShowModalGoesThroughTheMessageService) {
    messageService->dialogResults.push_back(QDialog::Accepted);
    EXPECT_EQ(window.ShowModal(), QDialog::Accepted);
    EXPECT_FALSE(window.isVisible());
}

}  // namespace
