/*
 * Tests the main window's scan, found list, connect and connection end by driving its buttons and
 * checking pages, list lines, button states, stored settings and the debug log. The fixture starts
 * the program through StartupTest::start. scanFinds writes the scan window's found list, so the
 * next Scan or Rescan click lists exactly those entries. The fixture's boxes object records every
 * message box and answers questions and file dialogs from queues that the tests fill before each
 * click. ThrowingBoxes wraps that recorder so one chosen message raises an exception during a
 * connection's set-up.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QMouseEvent>
#include <QPlainTextEdit>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <stdexcept>

#include "app/deviceIdentity.h"
#include "app/sensor.h"
#include "config/configWindow.h"
#include "data/sensorValues.h"
#include "display/formStatus.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/commsInit.h"
#include "services/debugWin.h"
#include "services/guiSettings.h"
#include "services/lang.h"
#include "services/mainServices.h"
#include "startupTestSupport.h"

// The main window's scan, found list, connect and connection end, with the scan
// window's results put in place of a scan (the recorded service runs no dialog).
namespace {

// Builds a two-way found entry with MODE_CONNECTED. portIndex is zero-based in the list text: 2
// shows as "COM3" and 9 as "COM10". The default baudIndex 6 goes with the text "19200", and
// callers that pass another index pass its text too, e.g. 5 with "9600".
aDeviceCommsInfo twoWay(int portIndex, const QString& identity, int baudIndex = 6,
                        const QString& baudText = QStringLiteral("19200")) {
    aDeviceCommsInfo info;
    info.portIndex = portIndex;
    info.baudIndex = baudIndex;
    info.identity = identity;
    info.baudText = baudText;
    info.mode = MODE_CONNECTED;
    return info;
}

// Same entry with the identity "UNKNOWN_DEVICE" and MODE_RECEIVING, the form a receive-only scan
// leaves before a parameter file gives it an identity; index 0 lists as "COM1".
aDeviceCommsInfo receiveOnly(int portIndex) {
    aDeviceCommsInfo info = twoWay(portIndex, QStringLiteral("UNKNOWN_DEVICE"));
    info.mode = MODE_RECEIVING;
    return info;
}

// Identity text that appears verbatim in its list line, e.g. "COM3: " + Known + " @baud: 19200"
// for twoWay(2, Known).
const QString Known = QStringLiteral("12345 ORVANTA II 2.60 [A] PV=3");

// The source directory macro is pasted in front of the literal, so it must expand to a string
// literal; the result is an absolute path that the queued file dialogs return.
QString sample(const char* name) {
    return QStringLiteral(NIMBALO_SOURCE_DIR "/tests/fixtures/zcf/") + QLatin1String(name);
}

class MainWindowConnect : public StartupTest {
protected:
    // start() builds the program as it starts; a null window ends the test here before any member
    // use.
    void SetUp() override {
        window = start();
        ASSERT_NE(window, nullptr);
    }

    // The next scan "finds" these.
    void scanFinds(const std::vector<aDeviceCommsInfo>& results) {
        // Assigns through the returned reference and replaces the whole list, so it must be called
        // before the click that should see it; an empty vector makes that scan find nothing.
        frmCommsInit->GetFoundSensors() = results;
    }

    // Combo box texts in order, compared as a whole so that both the order and the count of lines
    // are checked.
    QStringList listLines() const {
        QStringList lines;
        for (int i = 0; i < window->cbConnections->count(); ++i)
            lines.append(window->cbConnections->itemText(i));
        return lines;
    }

    // Uses the window's current language, so expectations follow whatever language is active when
    // the call is made.
    QString translate(const char* key) const {
        return window->GetLanguage()->Translate(QLatin1String(key));
    }

    // The sensor streams data lines on COM1, found as a receive-only line; the
    // first entry gets its parameter file and Connect is pressed.
    void connectReceiveOnly(SimSensor& sensor, const std::vector<aDeviceCommsInfo>& found) {
        // An ASSERT failure in this void helper only returns from it, which is why callers wrap it
        // in ASSERT_NO_FATAL_FAILURE.
        ASSERT_TRUE(sensor.publish(ports.path(), 1));
        // The streamed data line gives the receiving connection lines to count; one test waits for
        // its line number to reach 2.
        sensor.streamLine(
            SimSensor::frame("Q,045,002.31,1013.2,045.0,+021.30,1.5,2.5,3,0.0,0.0,0000,"), 10);
        // Receive-only must be on before the scan so that the found page waits for a parameter
        // file.
        window->cbReceiveOnly->setChecked(true);
        scanFinds(found);
        window->buScan->click();
        // The file name is queued before the click that opens the file dialog, which takes it from
        // the front of the queue.
        boxes->fileNames.push_back(sample("full.zcf"));
        window->buSelectFileClick();
        // Choosing the file records a box of its own; clearing it leaves only the boxes that
        // Connect produces, which one test expects to be none.
        boxes->shown.clear();
        window->buConnect->click();
    }

    // Ports nothing is published on: the ports folder is the whole map.
    PortsFolder ports;
    // Collects debug output so tests can count how often each found line was logged.
    SystemDebugCapture debugOutput;
    TFormMain* window = nullptr;
};

TEST_F(MainWindowConnect, FoundPageListsEveryResultAndSelectsTheFirst) {
    // Ports 2 and 9 list as COM3 and COM10; the second entry uses baud index 5 with the text
    // "9600".
    scanFinds({twoWay(2, Known), twoWay(9, QStringLiteral("ID two PV=4"), 5, "9600")});
    window->buScan->click();

    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    EXPECT_EQ(listLines(),
              QStringList({"COM3: " + Known + " @baud: 19200", "COM10: ID two PV=4 @baud: 9600"}));
    EXPECT_EQ(window->cbConnections->currentIndex(), 0);
    EXPECT_TRUE(window->buConnect->isEnabled());
    EXPECT_FALSE(window->cbConnections->isHidden());
    EXPECT_FALSE(window->lbSelectSensor->isHidden());
    EXPECT_TRUE(window->edConfigFileName->isHidden());
    EXPECT_TRUE(window->lbSelectConfigFile->isHidden());
    // A scan alone only fills the list; no connection exists until Connect or Skip.
    EXPECT_EQ(window->Connection(), nullptr);
    const QStringList debug = debugOutput.lines();
    EXPECT_TRUE(debug.contains("Scan results:"));
    EXPECT_TRUE(debug.contains("Found 2 sensors"));
    EXPECT_TRUE(debug.contains("COM10: ID two PV=4 @baud: 9600"));
}

// The list is filled once per scan, so each line is logged once per scan: not again
// when the found page shows, nor when a connection ends and the page comes back.
TEST_F(MainWindowConnect, EachFoundLineIsLoggedOncePerScan) {
    const QString first = "COM3: " + Known + " @baud: 19200";
    const QString second = QStringLiteral("COM10: ID two PV=4 @baud: 9600");
    scanFinds({twoWay(2, Known), twoWay(9, QStringLiteral("ID two PV=4"), 5, "9600")});
    window->buScan->click();
    EXPECT_EQ(debugOutput.lines().count(first), 1);
    EXPECT_EQ(debugOutput.lines().count(second), 1);

    // A rescan refills the list and logs each line again, so each count goes from 1 to 2.
    window->buRescan2->click();
    EXPECT_EQ(debugOutput.lines().count(first), 2);
    EXPECT_EQ(debugOutput.lines().count(second), 2);

    // Skip on the found page makes a connection; closing its configuration window ends it and the
    // found page returns with the same two lines while the log counts stay at 2.
    window->buSkip2->click();
    ASSERT_NE(window->Connection(), nullptr);
    window->Connection()->ConfigWindow()->close();
    ASSERT_TRUE(waitUntil([this] { return window->Connection() == nullptr; }, 2000));
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    EXPECT_EQ(listLines(), QStringList({first, second}));
    EXPECT_EQ(debugOutput.lines().count(first), 2);
}

TEST_F(MainWindowConnect, ScanWithoutResultShowsTheNotFoundPage) {
    scanFinds({twoWay(2, Known)});
    window->buScan->click();
    // The empty result must replace a non-empty list, so the first scan shows that a rescan clears
    // the old lines.
    scanFinds({});
    window->buRescan2->click();

    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsNotFound);
    EXPECT_EQ(window->cbConnections->count(), 0);
    EXPECT_TRUE(window->cbConnections->isHidden());
    EXPECT_TRUE(window->edConfigFileName->isHidden());
    EXPECT_FALSE(window->buConnect->isEnabled());
    EXPECT_TRUE(debugOutput.contains("Found 0 sensors"));
}

TEST_F(MainWindowConnect, ReceiveOnlyWaitsForAParameterFileEvenWithConnectToFirst) {
    window->cbReceiveOnly->setChecked(true);
    window->cbConnectToFirst->setChecked(true);
    scanFinds({receiveOnly(0), receiveOnly(1)});
    window->buScan->click();

    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    EXPECT_FALSE(window->edConfigFileName->isHidden());
    EXPECT_FALSE(window->lbSelectConfigFile->isHidden());
    EXPECT_FALSE(window->cbConnections->isHidden());
    EXPECT_FALSE(window->buConnect->isEnabled());
    EXPECT_FALSE(window->laMessage->isHidden());
    EXPECT_EQ(window->laMessage->text(), translate("SELECT_CONFIG_FILE"));
    EXPECT_EQ(window->Connection(), nullptr);
    EXPECT_TRUE(boxes->shown.empty()) << "no identity question before a file is chosen";

    // Changing the language retranslates the waiting message at once, here to the text that index
    // 2 selects.
    window->cbLanguageSelect(2);
    EXPECT_EQ(window->laMessage->text(), "Wybierz plik konfiguracyjny czujnika");
}

// The file box of the receive-only scan goes with the next scan, and Connect no
// longer waits for a file.
TEST_F(MainWindowConnect, ScanAfterAReceiveOnlyOneOffersConnectAtOnce) {
    window->cbReceiveOnly->setChecked(true);
    scanFinds({receiveOnly(0)});
    window->buScan->click();
    window->cbReceiveOnly->setChecked(false);
    scanFinds({twoWay(2, Known)});
    window->buRescan2->click();

    EXPECT_TRUE(window->edConfigFileName->isHidden());
    EXPECT_TRUE(window->buConnect->isEnabled());
}

TEST_F(MainWindowConnect, UnrecognisedIdentityAsksAndNoChangesNothing) {
    scanFinds({twoWay(4, QStringLiteral("SOMETHING ELSE PV=3"))});
    window->buScan->click();
    window->buConnect->click();

    // No answer is queued, so the identity question goes unanswered-as-yes and nothing connects.
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, "Warning");
    EXPECT_EQ(boxes->shown[0].icon, MessageIcon::Question);
    EXPECT_EQ(boxes->shown[0].text,
              translate("DEVICE_TYPE_NOT_RECOGNISED") + translate("YOU_MAY_NEED_TO"));
    EXPECT_EQ(window->Connection(), nullptr);
    int port = 0;
    ASSERT_TRUE(window->GetSettings()->GetFirsttryport(port));
    // The stored first-try port stays 1; a yes answer stores portIndex + 1, as the next test shows
    // with index 6 giving 7.
    EXPECT_EQ(port, 1);
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    EXPECT_TRUE(window->ProgressBar1->isHidden());
}

TEST_F(MainWindowConnect, PortThatDoesNotOpenEndsTheConnectSilently) {
    scanFinds({twoWay(6, QStringLiteral("SOMETHING ELSE PV=3"), 5, "9600")});
    window->buScan->click();
    // Answers yes to the identity question, so Connect goes on to open port index 6, where nothing
    // is published.
    boxes->answers.push_back(true);
    window->buConnect->click();

    ASSERT_EQ(boxes->shown.size(), 1u) << "only the identity question";
    EXPECT_EQ(window->Connection(), nullptr);
    int port = 0;
    int baud = 0;
    ASSERT_TRUE(window->GetSettings()->GetFirsttryport(port));
    ASSERT_TRUE(window->GetSettings()->GetFirsttrybaud(baud));
    // The settings keep the chosen port and baud (index 6 stored as 7, baud 9600) even though the
    // port did not open.
    EXPECT_EQ(port, 7);
    EXPECT_EQ(baud, 9600);
    EXPECT_TRUE(window->ProgressBar1->isHidden());
    EXPECT_TRUE(window->laMessage->isHidden());
    // After the failed open, every button the user needs to try again is enabled.
    for (QPushButton* button : {window->buConnect, window->buTroubleshoot2, window->buRescan2})
        EXPECT_TRUE(button->isEnabled()) << button->objectName().toStdString();
    EXPECT_FALSE(window->SettingUpConnection());
}

TEST_F(MainWindowConnect, ConnectWhileConnectedShowsTheInformationBoxAndChangesNothing) {
    scanFinds({twoWay(2, Known)});
    window->buScan->click();
    window->buSkip2->click();
    TfrmSensor* skipped = window->Connection();
    ASSERT_NE(skipped, nullptr);
    // Clears the boxes from the scan and Skip so only the box from the second Connect is counted.
    boxes->shown.clear();

    window->buConnect->click();

    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, "Information");
    EXPECT_EQ(boxes->shown[0].text, "Sensor is already connected");
    // The existing connection is kept as the same object, not replaced.
    EXPECT_EQ(window->Connection(), skipped);
}

TEST_F(MainWindowConnect, SkipMakesAConnectionWithoutAPort) {
    window->buSkip->click();

    TfrmSensor* connection = window->Connection();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->DeviceInfo()->mode, MODE_DISCONNECTED);
    EXPECT_TRUE(connection->DeviceInfo()->identity.isEmpty());
    // A port of -1 marks a connection that has no serial line.
    EXPECT_EQ(connection->Channel()->port, -1);
    EXPECT_TRUE(connection->ConfigWindow()->isVisible());
    EXPECT_FALSE(connection->Status()->isVisible());
    EXPECT_FALSE(connection->IsFinished());
    // Skip must show no box; any recorded box fails the test with its caption and text.
    for (const auto& box : boxes->shown)
        ADD_FAILURE() << box.caption.toStdString() << ": " << box.text.toStdString();
}

TEST_F(MainWindowConnect, ClosingTheConfigurationWindowOfASkipFreesTheConnectionOnce) {
    scanFinds({twoWay(2, Known)});
    window->buScan->click();
    window->buSkip2->click();
    TfrmSensor* connection = window->Connection();
    ASSERT_NE(connection, nullptr);
    ASSERT_TRUE(connection->ConfigWindow()->isVisible());
    int freed = 0;
    // Counts destructions so a second close message that freed the connection again would show as
    // 2.
    QObject::connect(connection, &QObject::destroyed, [&freed] { ++freed; });
    // Moving to the welcome page makes the later check prove that the end of the connection brings
    // the found page back.
    window->PageControl1->setCurrentWidget(window->tsWelcome);

    // A close while the window is still open changes nothing.
    PostConnectionClosed();
    // Serves the posted close; the configuration window is still open, so the connection stays.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->Connection(), connection);

    connection->ConfigWindow()->close();
    PostConnectionClosed();  // a second close message for the same connection
    QCoreApplication::processEvents();
    // Both posted closes are served by now, yet the connection is destroyed once.
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(window->Connection(), nullptr);
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    EXPECT_EQ(window->cbConnections->count(), 1);
}

// When a connection ends the found page offers Connect only with something to
// connect: an entry, and on a receive-only line that entry's parameter file.
struct SkipEndCase {
    // Used as the gtest parameter name through the instantiation's name generator.
    const char* name;
    bool receiveOnly;
    // Used as the parameter name in gtest output instead of a byte dump of the struct.
    std::vector<aDeviceCommsInfo> found;  // the scan before the Skip
    // Expected enabled state of Connect after the connection ends.
    bool connectEnabled;
};

void PrintTo(const SkipEndCase& c, std::ostream* os) { *os << c.name; }

class SkipEnd : public MainWindowConnect, public ::testing::WithParamInterface<SkipEndCase> {};

TEST_P(SkipEnd, FoundPageKeepsTheListAndOffersConnectOnlyWithSomethingToConnect) {
    const SkipEndCase& c = GetParam();
    window->cbReceiveOnly->setChecked(c.receiveOnly);
    scanFinds(c.found);
    window->buScan->click();
    const QStringList lines = listLines();
    // Nothing found: the not-found page's Skip; else the found page's.
    (c.found.empty() ? window->buSkip : window->buSkip2)->click();
    ASSERT_NE(window->Connection(), nullptr);
    window->Connection()->ConfigWindow()->close();
    ASSERT_TRUE(waitUntil([this] { return window->Connection() == nullptr; }, 2000));

    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    EXPECT_EQ(listLines(), lines);
    // The count must equal the scan's result count: an empty scan leaves an empty list, not a
    // leftover line.
    EXPECT_EQ(window->cbConnections->count(), static_cast<int>(c.found.size()));
    EXPECT_EQ(window->buConnect->isEnabled(), c.connectEnabled);
}

// Three ends: nothing found leaves Connect off; receive-only entries without a file leave it off;
// a two-way entry turns it on.
INSTANTIATE_TEST_SUITE_P(
    MainWindowConnect, SkipEnd,
    ::testing::Values(
        SkipEndCase{"NothingFound", false, {}, false},
        SkipEndCase{"ReceiveOnlyEntryWithoutAFile", true, {receiveOnly(0), receiveOnly(1)}, false},
        SkipEndCase{"TwoWayEntry", false, {twoWay(2, Known)}, true}),
    [](const ::testing::TestParamInfo<SkipEndCase>& info) { return std::string(info.param.name); });

TEST_F(MainWindowConnect, EndOfARealConnectionKeepsTheListAndConnect) {
    SimSensor sensor;
    ASSERT_NO_FATAL_FAILURE(connectReceiveOnly(sensor, {receiveOnly(0), receiveOnly(1)}));
    TfrmSensor* connection = window->Connection();
    ASSERT_NE(connection, nullptr);
    const QStringList lines = listLines();
    // Closing the status window ends a receiving connection.
    connection->Status()->close();
    ASSERT_TRUE(waitUntil([this] { return window->Connection() == nullptr; }, 2000));

    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    EXPECT_EQ(listLines(), lines);
    EXPECT_EQ(window->cbConnections->currentIndex(), 0);
    // The entry keeps the parameter file chosen before the connect, so Connect is enabled again
    // without a new choice.
    EXPECT_EQ(window->edConfigFileName->text(), sample("full.zcf"));
    EXPECT_TRUE(window->buConnect->isEnabled()) << "the entry has its file";
}

TEST_F(MainWindowConnect, LateCloseOfTheOldConnectionNeverFreesTheOneBeingSetUp) {
    window->buSkip->click();
    ASSERT_NE(window->Connection(), nullptr);
    // Posts a close for the first connection, which stays queued until events are processed.
    PostConnectionClosed();
    // The new connection is made before the posted close is served; its set-up
    // processes window messages.
    window->buSkip->click();

    TfrmSensor* second = window->Connection();
    ASSERT_NE(second, nullptr);
    EXPECT_EQ(second->DeviceInfo()->mode, MODE_DISCONNECTED);
    // Serves the stale close while the second connection is the current one.
    QCoreApplication::processEvents();
}

TEST_F(MainWindowConnect, TroubleshootShowsTheTranslatedHelp) {
    window->buTroubleshoot->click();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, translate("TROUBLESHOOT_CONNECTIONS"));
    EXPECT_EQ(boxes->shown[0].text, translate("TROUBLESHOOT_INFO"));
}

TEST_F(MainWindowConnect, ParameterFileGoesIntoTheSelectedEntryAndEachEntryKeepsItsOwn) {
    window->cbReceiveOnly->setChecked(true);
    scanFinds({receiveOnly(0), receiveOnly(1)});
    window->buScan->click();

    boxes->fileNames.push_back(sample("full.zcf"));
    // Clicking the file name chooses the file.
    QMouseEvent release(QEvent::MouseButtonRelease, QPointF(5, 5), QPointF(5, 5), Qt::LeftButton,
                        Qt::NoButton, Qt::NoModifier);
    // Only a left-button release is sent; releasing the mouse on the file name box opens the file
    // choice.
    QCoreApplication::sendEvent(window->edConfigFileName, &release);

    // Identity read from the chosen file; it replaces "UNKNOWN_DEVICE" in the entry and in its
    // list line.
    const QString identity = QStringLiteral("ID:0000 \"ORVANTA II\" 0.00 [-] PV=3 HEATING=1");
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption,
              "Select a PRELUNE CONFIGURATION FILE for the Connected Device");
    EXPECT_EQ(window->ScanResults()[0].identity, identity);
    EXPECT_EQ(window->ScanResults()[0].configFile, sample("full.zcf"));
    EXPECT_TRUE(window->ScanResults()[1].configFile.isEmpty());
    EXPECT_EQ(window->edConfigFileName->text(), sample("full.zcf"));
    EXPECT_EQ(window->cbConnections->itemText(0), "COM1: " + identity + " @baud: 19200");
    EXPECT_TRUE(window->buConnect->isEnabled());
    EXPECT_EQ(window->laMessage->text(), translate("PRESS_CONNECT"));

    // The other entry has no file: Connect waits for one.
    window->cbConnections->setCurrentIndex(1);
    EXPECT_FALSE(window->buConnect->isEnabled());
    EXPECT_TRUE(window->edConfigFileName->text().isEmpty());
    EXPECT_EQ(window->laMessage->text(), translate("SELECT_CONFIG_FILE"));
    window->cbConnections->setCurrentIndex(0);
    EXPECT_TRUE(window->buConnect->isEnabled());
    EXPECT_EQ(window->edConfigFileName->text(), sample("full.zcf"));
}

TEST_F(MainWindowConnect, ParameterFileThatCannotBeReadChangesNothing) {
    window->cbReceiveOnly->setChecked(true);
    scanFinds({receiveOnly(0), receiveOnly(1)});
    window->buScan->click();

    boxes->fileNames.push_back(sample("notXml.zcf"));
    window->buSelectFileClick();

    // Box 0 is the file dialog's record and box 1 the read error.
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[1].caption, "Error");
    EXPECT_EQ(boxes->shown[1].text, "Unable to open selected file");
    EXPECT_EQ(window->ScanResults()[0].identity, "UNKNOWN_DEVICE");
    EXPECT_TRUE(window->ScanResults()[0].configFile.isEmpty());
    EXPECT_TRUE(window->edConfigFileName->text().isEmpty()) << "the entry has no file";
    EXPECT_FALSE(window->buConnect->isEnabled());
    EXPECT_EQ(window->laMessage->text(), translate("SELECT_CONFIG_FILE"));

    boxes->shown.clear();
    // No file name is queued, so the dialog returns nothing and only its own record is added.
    window->buSelectFileClick();  // cancelled
    EXPECT_EQ(boxes->shown.size(), 1u);
    EXPECT_FALSE(window->buConnect->isEnabled());

    // An entry that has a file keeps it, and the box still names it.
    boxes->fileNames = {sample("full.zcf"), sample("notXml.zcf")};
    window->buSelectFileClick();
    window->buSelectFileClick();
    EXPECT_EQ(window->ScanResults()[0].configFile, sample("full.zcf"));
    EXPECT_EQ(window->edConfigFileName->text(), sample("full.zcf"));
    EXPECT_TRUE(window->buConnect->isEnabled());
    EXPECT_EQ(window->laMessage->text(), translate("PRESS_CONNECT"));
}

// Plays a user whose box raises: an exception during the connection's set-up.
class ThrowingBoxes final : public MessageService {
public:
    // Forwards every call to the recorder so each box is still recorded, and throws only after
    // recording the one exact text; the recorder must outlive this object.
    explicit ThrowingBoxes(MessageService& recorder) : recorder(recorder) {}
    void showMessage(const QString& caption, const QString& text, MessageIcon icon) override {
        recorder.showMessage(caption, text, icon);
        if (text == QLatin1String("Logging has been automatically enabled."))
            throw std::runtime_error("box failed");
    }
    bool askYesNo(const QString& caption, const QString& text) override {
        return recorder.askYesNo(caption, text);
    }
    int execDialog(QDialog& dialog) override { return recorder.execDialog(dialog); }
    QString getOpenFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return recorder.getOpenFileName(parent, caption, dir, filter);
    }
    QString getSaveFileName(QWidget* parent, const QString& caption, const QString& dir,
                            const QString& filter) override {
        return recorder.getSaveFileName(parent, caption, dir, filter);
    }
    MessageService& recorder;
};

TEST_F(MainWindowConnect, ReceiveOnlyConnectSendsNothingAndAnExceptionInItsSetUpIsCaught) {
    SimSensor sensor;
    ASSERT_NO_FATAL_FAILURE(connectReceiveOnly(sensor, {receiveOnly(0)}));
    TfrmSensor* connection = window->Connection();
    ASSERT_NE(connection, nullptr);
    EXPECT_EQ(connection->DeviceInfo()->configFile, sample("full.zcf"));
    EXPECT_TRUE(connection->Status()->isVisible());
    EXPECT_FALSE(connection->ConfigWindow()->isVisible());
    EXPECT_EQ(connection->Status()->Mode(), MODE_RECEIVING);
    EXPECT_TRUE(waitUntil([&] { return connection->SensorValues()->GetLineNumber() >= 2; }, 3000));
    EXPECT_TRUE(sensor.receivedBytes().isEmpty()) << "a receive-only line is never written to";
    EXPECT_TRUE(boxes->shown.empty());

    // Again, with logging on in the settings: the start's box raises.
    connection->Status()->close();
    QCoreApplication::processEvents();
    ASSERT_EQ(window->Connection(), nullptr);
    // With logging enabled the start shows the automatic-logging box, which ThrowingBoxes turns
    // into an exception.
    window->GetSettings()->SetLoggingEnabled(true);
    // setMessageService returns the service it replaces; the recorder is put back after the click,
    // and the wrapper it returns is kept until the test ends.
    std::unique_ptr<MessageService> recorder =
        setMessageService(std::make_unique<ThrowingBoxes>(*boxes));
    window->buConnect->click();
    std::unique_ptr<MessageService> throwing = setMessageService(std::move(recorder));

    // The exception is caught: no connection remains, a connection error box is shown and the
    // window goes back to the welcome page with set-up ended.
    EXPECT_EQ(window->Connection(), nullptr);
    ASSERT_FALSE(boxes->shown.empty());
    EXPECT_EQ(boxes->shown.back().caption, "Connection Error");
    EXPECT_EQ(boxes->shown.back().text, "Please check device is correctly powered and connected");
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsWelcome);
    EXPECT_TRUE(window->ProgressBar1->isHidden());
    EXPECT_FALSE(window->SettingUpConnection());
}

}  // namespace
