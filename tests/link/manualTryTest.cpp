/*
 * Tests the scan window's manual page, where the user types a port number, picks a baud index and
 * clicks Try. Each test first waits for the scan that showing the window starts. At that point no
 * sensor is published yet, so the scan finds nothing and the manual page is enabled. Tests then
 * publish simulated sensors and call tryPort. They check the memo text, the found-sensor list, the
 * stored manual settings, any recorded message box, and whether the window stays shown. The click
 * returns only after the try has finished, so results are read straight after it.
 */
#include <QComboBox>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTabWidget>
#include <QTimer>

#include "link/commsInit.h"
#include "link/scanFixture.h"

// The manual page: one port at one rate, after a scan that found nothing.
namespace {

class ManualTry : public ScanFixture {
protected:
    void SetUp() override {
        ScanFixture::SetUp();
        // The connection is made before show() so that the first scanFinished, emitted by the scan
        // the showing starts, is counted.
        QObject::connect(window.Scanner(), &PortScanner::scanFinished, [this] { ++scansDone; });
        // Nothing listed yet: the scan finds nothing and opens the manual page.
        window.show();
        // Exactly one finished scan is required before the page control is used; 30000 ms is only
        // an upper bound for slow machines.
        ASSERT_TRUE(waitUntil([&] { return scansDone == 1; }, 30000));
        ASSERT_TRUE(window.PageControl1->isEnabled());
        window.PageControl1->setCurrentWidget(window.tabManual);
        // The scan over an empty port list has already recorded an error box, so clearing here
        // lets a test count only the boxes its own try produced.
        messageService->shown.clear();
    }

    void TearDown() override {
        // The window is hidden before the base TearDown writes the retries value back to 2.
        window.hide();
        ScanFixture::TearDown();
    }

    // The port is typed as a bare number ("1" means COM1), and baudIndex selects one of cbBaud's
    // entries.
    void tryPort(const QString& port, int baudIndex) {
        window.edComPort->setText(port);
        window.cbBaud->setCurrentIndex(baudIndex);
        window.buTry->click();
    }

    QString memo() const { return window.Memo2->toPlainText(); }

    TfrmCommsInit window;
    int scansDone = 0;
};

// Port "0" is refused before anything is opened: no "Opening port" debug line appears and the
// sensor sees no rate set.
TEST_F(ManualTry, PortZeroIsInvalidAndOpensNothing) {
    SystemDebugCapture debug;
    SimSensor& sensor = sensorOn(1);
    sensor.setIdentity(Identity);
    tryPort("0", Baud9600);
    EXPECT_EQ(memo(), "Invalid COM port number");
    EXPECT_FALSE(debug.contains("Opening port: COM0"));
    EXPECT_TRUE(sensor.baudHistory().empty());
    EXPECT_TRUE(window.GetFoundSensors().empty());
    EXPECT_TRUE(window.isVisible());
}

// Typing "2" gives portIndex 1, so the found record holds the number minus one, while the stored
// manual comport keeps the typed 2.
TEST_F(ManualTry, ReceiveOnlyRecordsUnknownWithoutListeningAndCloses) {
    mainWindow.receiveOnly = true;
    SimSensor& sensor = sensorOn(2);  // silent: nothing to hear
    tryPort("2", Baud38400);

    ASSERT_EQ(window.GetFoundSensors().size(), 1u);
    const aDeviceCommsInfo& found = window.GetFoundSensors().front();
    EXPECT_EQ(found.portIndex, 1);
    EXPECT_EQ(found.baudIndex, Baud38400);
    EXPECT_EQ(found.baudText, "38400");
    EXPECT_EQ(found.identity, "Unknown");
    EXPECT_EQ(found.mode, MODE_RECEIVING);
    EXPECT_TRUE(sensor.receivedBytes().isEmpty());
    EXPECT_FALSE(window.isVisible());
    EXPECT_FALSE(sensor.portOpenedByProgram());

    int port = 0;
    int baud = 0;
    ASSERT_TRUE(settings.GetManualComport(port));
    ASSERT_TRUE(settings.GetManualBaudRate(baud));
    EXPECT_EQ(port, 2);
    EXPECT_EQ(baud, Baud38400);
}

// With txRetries 0 from the fixture, the identity is asked for exactly once, and the memo shows it
// without its leading "ID:".
TEST_F(ManualTry, TwoWaySensorIsFoundAndTheWindowCloses) {
    SimSensor& sensor = sensorOn(1);
    sensor.setIdentity(Identity);
    sensor.setSensorBaud(57600);
    tryPort("1", Baud57600);

    EXPECT_EQ(memo(), QStringLiteral(" Found ") + IdentityWithoutPrefix + " @57600");
    ASSERT_EQ(window.GetFoundSensors().size(), 1u);
    EXPECT_EQ(window.GetFoundSensors().front().mode, MODE_CONNECTED);
    EXPECT_EQ(window.GetFoundSensors().front().baudIndex, Baud57600);
    EXPECT_EQ(sensor.identityQueries(), 1);
    EXPECT_FALSE(window.isVisible());
}

// While the try runs the window is busy: no close, no scan.
TEST_F(ManualTry, NoAnswerKeepsTheWindowOpenAndTheTryCannotBeInterrupted) {
    SimSensor& sensor = sensorOn(1);
    sensor.setSilent(true);
    bool checked = false;
    // The try blocks inside the click, so this 150 ms timer fires while it is still waiting. The
    // nested Scan and Try clicks are later shown to be ignored by scansDone staying 1.
    QTimer::singleShot(150, [&] {
        checked = true;
        EXPECT_TRUE(window.IsBusy());
        EXPECT_FALSE(window.close());
        window.reject();
        EXPECT_TRUE(window.isVisible());
        window.buScan->click();
        window.buTry->click();
    });
    tryPort("1", Baud57600);

    EXPECT_TRUE(checked);
    EXPECT_EQ(memo(), "No sensor found");
    EXPECT_EQ(scansDone, 1);
    // A silent sensor hears but does not take commands: count what went out.
    EXPECT_EQ(sensor.receivedBytes().count("%%%"), 1);
    EXPECT_TRUE(window.GetFoundSensors().empty());
    EXPECT_TRUE(window.isVisible());
    EXPECT_FALSE(window.IsBusy());
    EXPECT_TRUE(window.buTry->isEnabled());
    EXPECT_TRUE(window.buClose->isEnabled());
}

// COM7 is never published in the ports folder, so the open fails and the window stays up.
TEST_F(ManualTry, PortThatDoesNotOpenSaysSo) {
    tryPort("7", Baud9600);
    EXPECT_EQ(memo(), "Failed to open the port");
    EXPECT_TRUE(window.isVisible());
}

// Shown as any exception that reaches a handler: its text under the program's name.
TEST_F(ManualTry, PortThatIsNotANumberIsRefusedWithABox) {
    SimSensor& sensor = sensorOn(1);
    tryPort("COM1", Baud9600);
    ASSERT_EQ(messageService->shown.size(), 1u);
    EXPECT_EQ(messageService->shown[0].caption, "Nimbalo");
    EXPECT_EQ(messageService->shown[0].text, "'COM1' is not a valid integer value");
    EXPECT_TRUE(sensor.baudHistory().empty());
    EXPECT_TRUE(window.isVisible());
    int port = 0;
    ASSERT_TRUE(settings.GetManualComport(port));
    EXPECT_EQ(port, 1);
}

// The first try fails to open COM7 and the second hears nothing on COM1; only the second try's
// message remains.
TEST_F(ManualTry, EachTryStartsAfresh) {
    SimSensor& sensor = sensorOn(1);
    sensor.setSilent(true);
    tryPort("7", Baud9600);
    tryPort("1", Baud57600);
    // The memo holds the last try only.
    EXPECT_EQ(memo(), "No sensor found");
}

}  // namespace
