/*
 * Drives the program through its own main window against a simulated sensor that SetUp publishes
 * as COM1 in a temporary ports folder. Each test writes its settings before the program starts,
 * clicks Scan and then checks the connection, the status window, the value store, the log file and
 * the disconnect. The scan dialog really runs: the boxes->user callback only waits, either for the
 * dialog to hide itself at the first sensor found, or for the scan to stop so it can press Next.
 * The headless test instead runs the program's own message loop through runUntilClosed, with its
 * steps queued by a zero-delay timer.
 */
#include <gtest/gtest.h>

#include <QAbstractItemView>
#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLabel>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "app/sensor.h"
#include "app/startupTestSupport.h"
#include "data/sensorValues.h"
#include "display/formStatus.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/commsInit.h"
#include "link/resultCodes.h"
#include "platform/consoleMessageService.h"
#include "widgets/elidedComboBox.h"

// The whole road through the program's own windows, against the simulated
// sensor at the program's default timings: scan, connect, configuration, live
// display, logging, disconnect.
namespace {

// The two-way test later looks for these exact bytes in the log file, so they must stay identical
// to what the sensor streams.
const QByteArray Payload = "Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,";

class ConnectionRoad : public StartupTest {
protected:
    void SetUp() override {
        // The scan window really runs; it closes itself once it has found the sensor.
        boxes->user = [](QDialog& dialog) {
            waitUntil([&dialog] { return !dialog.isVisible(); }, 60000);
        };
        // An ASSERT in SetUp stops the test before its body if the port cannot be published.
        ASSERT_TRUE(sensor.publish(ports.path(), 1));
    }

    PortsFolder ports;
    SimSensor sensor;
};

TEST_F(ConnectionRoad, TwoWayScanConnectLiveDataLoggingAndDisconnect) {
    const SensorProfile profile = SensorProfiles::presetWind();
    sensor.setIdentity(profile.identity);
    sensor.setAnswers(profile.answers);
    sensor.streamLine(SimSensor::frame(Payload), 2);
    // Settings must be written before start(), because the program reads them while starting.
    writeSettings({{"QVconnectToFirstSensor", "1"}, {"QVloggingEnabled", "1"}});

    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    window->show();
    // The checks below run straight after the click with no wait, so by the time it returns the
    // scan, the connection and the configuration read have all finished.
    window->buScan->click();

    TfrmSensor* connection = window->Connection();
    ASSERT_NE(connection, nullptr) << "connected to the first sensor found";
    // The port published as 1 is expected at index 0.
    EXPECT_EQ(connection->DeviceInfo()->portIndex, 0);
    EXPECT_FALSE(sensor.inSetupMode());
    // The configuration read has sent REPORT, and the sensor is already out of setup mode again.
    EXPECT_TRUE(sensor.heardCommands().contains("REPORT"));
    TFormStatus* status = connection->Status();
    ASSERT_TRUE(status->isVisible());
    EXPECT_EQ(status->Mode(), MODE_CONNECTED);
    EXPECT_TRUE(window->ProgressBar1->isHidden());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);

    TfrmSensorValues* store = connection->SensorValues();
    ASSERT_TRUE(waitUntil([&] { return store->GetLineNumber() >= 3; }, 8000));
    EXPECT_TRUE(store->IsLoggingOk());
    // The first line-rate period, then a clock tick that shows it.
    ASSERT_TRUE(waitUntil([&] { return store->GetDataRate() > 0.0; }, 10000));
    // Waiting a little over a second after the rate turns positive lets a display tick copy it
    // into the label.
    processEventsFor(1200);
    EXPECT_NE(status->LabelDataRate->text(), "0.00Hz");
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));
    EXPECT_TRUE(status->grab().save(folder + QStringLiteral("/liveDisplayTwoWay.png")));

    // Logging was on in the settings: the log file holds the accepted lines.
    // The shipped settings rotate the files: the file number goes before ".log".
    const QStringList logs =
        QDir(dataHome()).entryList({QStringLiteral("Nimbalo*.log")}, QDir::Files);
    // Exactly one log file is expected, whatever number the rotation puts before ".log".
    ASSERT_EQ(logs.size(), 1) << logs.join(' ').toStdString();
    QFile log(dataHome() + QLatin1Char('/') + logs.front());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    EXPECT_TRUE(log.readAll().contains(Payload));

    // The QPointer turns null once the connection is destroyed, and the counter catches it being
    // destroyed more than once.
    QPointer<TfrmSensor> alive(connection);
    int freed = 0;
    QObject::connect(connection, &QObject::destroyed, [&freed] { ++freed; });
    status->BitBtnDisconnect->click();
    ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }, 2000));
    // Events run a while longer after the deletion, so that a second destroyed signal would still
    // be counted.
    processEventsFor(100);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(window->Connection(), nullptr);
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    EXPECT_TRUE(window->isVisible());
    // The found sensor stays in the list after a disconnect, so it can be connected again without
    // a new scan.
    EXPECT_EQ(window->cbConnections->count(), 1);
    EXPECT_TRUE(window->buConnect->isEnabled()) << "the sensor can be connected again";

    // Any box shown on this road must be the automatic-logging notice.
    for (const auto& box : boxes->shown) {
        EXPECT_EQ(box.text, "Logging has been automatically enabled.") << box.caption.toStdString();
    }
}

// Receive-only: the scan hears data lines, the parameter file configures the
// connection, and the panels fill from the stream; nothing is sent to the sensor.
TEST_F(ConnectionRoad, ReceiveOnlyScanParameterFileAndLiveDataWithoutAByteSent) {
    // The fields of this frame match the parameter file chosen below.
    sensor.streamLine(SimSensor::frame("Q,045,002.31,1013.2,045.0,+021.30,1.5,2.5,3,0.0,0.0,0000,"),
                      2);
    writeSettings({{"QVreceiveOnly", "1"}});
    boxes->user = [](QDialog& dialog) {
        // The callback receives the scan window as a QDialog; here it is known to be the scan
        // dialog, so the cast gives access to its state.
        auto& scan = static_cast<TfrmCommsInit&>(dialog);
        // Without connect-to-first the dialog does not close itself, so the callback waits for the
        // scan to go idle with a result and then presses Next.
        waitUntil([&scan] { return !scan.IsBusy() && !scan.GetFoundSensors().empty(); }, 60000);
        scan.buClose->click();  // "Next"
    };

    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    window->show();
    window->buScan->click();
    ASSERT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    ASSERT_EQ(window->cbConnections->count(), 1);
    // Listening alone gives no identity, so the entry is named UNKNOWN_DEVICE.
    EXPECT_TRUE(window->cbConnections->itemText(0).startsWith("COM1: UNKNOWN_DEVICE @baud: "));
    // Connect stays disabled until a parameter file has been chosen.
    EXPECT_FALSE(window->buConnect->isEnabled());

    // The queued name answers the file dialog opened by buSelectFileClick.
    boxes->fileNames.push_back(QStringLiteral(NIMBALO_SOURCE_DIR "/tests/fixtures/zcf/full.zcf"));
    window->buSelectFileClick();
    window->buConnect->click();
    TfrmSensor* connection = window->Connection();
    ASSERT_NE(connection, nullptr);
    TFormStatus* status = connection->Status();
    ASSERT_TRUE(status->isVisible());
    EXPECT_EQ(status->Mode(), MODE_RECEIVING);
    TfrmSensorValues* store = connection->SensorValues();
    ASSERT_TRUE(waitUntil([&] { return store->GetLineNumber() >= 3; }, 8000));
    double temperature = 0.0;
    FieldUnit unit;
    EXPECT_EQ(store->GetTemp(temperature, unit), ERR_NONE);
    // The value is taken from the "+021.30" field of the streamed frame.
    EXPECT_DOUBLE_EQ(temperature, 21.3);
    EXPECT_GE(status->DisplayCount(), 1);
    processEventsFor(1500);
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    EXPECT_TRUE(status->grab().save(folder + QStringLiteral("/liveDisplayReceiveOnly.png")));

    EXPECT_TRUE(sensor.receivedBytes().isEmpty()) << "nothing is sent on a receive-only line";
    status->BitBtnDisconnect->click();
    ASSERT_TRUE(waitUntil([&] { return window->Connection() == nullptr; }, 2000));
}

// Started as the program starts without a screen: boxes go to stderr and questions
// answer No, but the scan window itself runs, finds the sensor and closes, and the
// connection reaches the live display.
TEST_F(ConnectionRoad, WithoutAScreenScanWithConnectToFirstReachesTheLiveDisplay) {
    const SensorProfile profile = SensorProfiles::presetWind();
    sensor.setIdentity(profile.identity);
    sensor.setAnswers(profile.answers);
    sensor.streamLine(SimSensor::frame(Payload), 2);
    writeSettings({{"QVconnectToFirstSensor", "1"}});
    // A non-null result only comes back on the offscreen platform; it is kept and restored with
    // setMessageService after the run.
    std::unique_ptr<MessageService> recorded = ConsoleMessageService::InstallWhenHeadless();
    ASSERT_NE(recorded, nullptr) << "runs on the offscreen platform";

    // The program is built through its entry object, not start(), so runUntilClosed drives its own
    // loop.
    entry = std::make_unique<TProgramEntry>(moduleFileName(), QStringList());
    bool liveDisplayShown = false;
    ConnectionMode mode = MODE_DISCONNECTED;
    std::int64_t lines = 0;
    bool foundPage = false;
    // A zero-delay timer fires only once the loop has started, so the click happens inside the
    // program's real message loop.
    QTimer::singleShot(0, [&] {
        TFormMain* window = entry->MainWindow();
        window->buScan->click();
        foundPage = window->PageControl1->currentWidget() == window->tsFound;
        if (TfrmSensor* connection = window->Connection()) {
            TFormStatus* status = connection->Status();
            liveDisplayShown = status->isVisible();
            mode = status->Mode();
            TfrmSensorValues* store = connection->SensorValues();
            waitUntil([store] { return store->GetLineNumber() >= 2; }, 8000);
            lines = store->GetLineNumber();
            status->BitBtnDisconnect->click();
            waitUntil([window] { return window->Connection() == nullptr; }, 2000);
        }
        // Closing the main window ends the loop; the results are checked only after runUntilClosed
        // returns.
        window->close();
    });
    const bool ended = runUntilClosed(90000);
    setMessageService(std::move(recorded));

    EXPECT_TRUE(ended) << "the program kept running";
    EXPECT_TRUE(foundPage);
    EXPECT_TRUE(liveDisplayShown);
    EXPECT_EQ(mode, MODE_CONNECTED);
    EXPECT_GE(lines, 2);
    EXPECT_GE(sensor.identityQueries(), 1);
    EXPECT_TRUE(sensor.heardCommands().contains("REPORT"));
}

// The found list of a real scan, in each language: the whole line is the entry's
// text and tooltip, and the 400-pixel box still shows the port and the rate.
// Saves build/screenshots/mainWindowFoundList_<code>.png and the open list as
// mainWindowFoundListOpen_<code>.png.
TEST_F(ConnectionRoad, FoundListShowsThePortAndTheRateOfALongIdentityInEachLanguage) {
    const SensorProfile profile = SensorProfiles::substitutedInputs();
    sensor.setIdentity(profile.identity);
    sensor.setAnswers(profile.answers);
    // Published as COM3 alone.
    ASSERT_TRUE(QFile::remove(ports.path() + QStringLiteral("/COM1")));
    ASSERT_TRUE(sensor.publish(ports.path(), 3));
    boxes->user = [](QDialog& dialog) {
        auto& scan = static_cast<TfrmCommsInit&>(dialog);
        waitUntil([&scan] { return !scan.IsBusy() && !scan.GetFoundSensors().empty(); }, 60000);
        scan.buClose->click();  // "Next"
    };
    // The expected entry drops the first three characters of the identity and ends with the rate
    // found.
    const QString line = QStringLiteral("COM3: ") + QString::fromLatin1(profile.identity.mid(3)) +
                         QStringLiteral(" @baud: 19200");
    const QString folder =
        QCoreApplication::applicationDirPath() + QStringLiteral("/../screenshots");
    ASSERT_TRUE(QDir().mkpath(folder));

    const std::pair<int, const char*> languages[] = {{0, "en"}, {1, "fr"}, {2, "pl"}};
    for (const auto& [language, code] : languages) {
        SCOPED_TRACE(code);
        // The settings are rewritten on each pass so that every language starts from port 3 at
        // 19200.
        writeSettings({{"QVfirsttryport", "3"},
                       {"QVfirsttrybaud", "19200"},
                       {"QVlanguage", QByteArray::number(language)}});
        TFormMain* window = start();
        ASSERT_NE(window, nullptr);
        window->show();
        window->buScan->click();
        ASSERT_EQ(window->PageControl1->currentWidget(), window->tsFound);
        ElidedComboBox* list = window->cbConnections;
        ASSERT_EQ(list->count(), 1);
        processEventsFor(100);

        EXPECT_EQ(list->itemText(0), line);
        EXPECT_EQ(list->itemData(0, Qt::ToolTipRole).toString(), line);
        EXPECT_EQ(list->toolTip(), line);
        EXPECT_EQ(list->width(), 400);
        // The shown text is shortened in the middle: both the port prefix and the rate suffix must
        // survive.
        const QString shown = list->ShownText();
        EXPECT_NE(shown, line) << "the line is wider than the box";
        EXPECT_TRUE(shown.startsWith(QStringLiteral("COM3: "))) << shown.toStdString();
        EXPECT_TRUE(shown.endsWith(QStringLiteral(" @baud: 19200"))) << shown.toStdString();
        EXPECT_TRUE(window->grab().save(
            folder + QStringLiteral("/mainWindowFoundList_%1.png").arg(QLatin1String(code))));

        list->showPopup();
        processEventsFor(300);
        QWidget* popup = list->view()->window();
        ASSERT_TRUE(popup->isVisible());
        // The popup viewport must be at least as wide as the full text, so nothing in the open
        // list is cut.
        EXPECT_GE(list->view()->viewport()->width(),
                  list->view()->fontMetrics().horizontalAdvance(line))
            << "the open list shows the whole line";
        EXPECT_TRUE(popup->grab().save(
            folder + QStringLiteral("/mainWindowFoundListOpen_%1.png").arg(QLatin1String(code))));
        list->hidePopup();
        // Clearing the recorded boxes and destroying the program lets the next language start from
        // a fresh window with its own settings.
        boxes->shown.clear();
        entry.reset();
    }
}

}  // namespace
