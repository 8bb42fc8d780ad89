/*
 * Tests how TfrmSensor::Init builds a sensor connection from an aDeviceCommsInfo and the fake main
 * window's registry handler. The checks cover the result code, the parts it creates, its memo
 * lines, and the boxes and exit statuses recorded by the fixture's guards. SetUp loads the shipped
 * default settings and points the fake main window at them. useDongleSettings rewrites the two
 * dongle elements of that file into a temporary copy and loads it instead. Later tests publish a
 * simulated sensor through the ports folder and connect receive-only on the first port, with
 * config files from the source tree.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QFile>
#include <QPointer>
#include <QRegularExpression>
#include <QTemporaryDir>
#include <QTimer>
#include <QWidget>

#include "app/sensor.h"
#include "config/config.h"
#include "config/reportingFormat.h"
#include "data/liveDataFixture.h"
#include "data/partsAfterPass.h"
#include "data/sensorValues.h"
#include "display/formStatus.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/interface.h"
#include "platform/serialPort.h"
#include "services/guiSettings.h"

// The connection object without a sensor line: what Skip builds, the dongle
// wait rule and how the parts are freed.
namespace {

class SensorConnection : public ::testing::Test {
protected:
    void SetUp() override {
        // The same relative name that useDongleSettings opens with QFile, resolved against the
        // working directory.
        ASSERT_TRUE(settings.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
        mainWindow.settings = &settings;
    }

    // The shipped settings with other dongle settings.
    void useDongleSettings(bool useDongle, int powerOnTime) {
        QFile shipped(QStringLiteral("NimbaloDefaultSettings.zsf"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(shipped.readAll());
        // Replaces the tag's text up to the next '<' and keeps the tag: for example, any
        // "<QVpowerOnTime>…<" becomes "<QVpowerOnTime>500<". If the tag is absent, nothing is
        // replaced and the shipped value stays.
        text.replace(QRegularExpression("<QVpowerOnTime>[^<]*<"),
                     QStringLiteral("<QVpowerOnTime>%1<").arg(powerOnTime));
        text.replace(QRegularExpression("<QVuseDongle>[^<]*<"),
                     QStringLiteral("<QVuseDongle>%1<").arg(useDongle ? 1 : 0));
        // Written inside the temporary directory, so the shipped file is left unchanged and the
        // copy is removed with folder.
        const QString path = folder.filePath(QStringLiteral("dongle.zsf"));
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(text.toUtf8());
        file.close();
        ASSERT_TRUE(settings.Load(path));
    }

    QTemporaryDir folder;
    TfrmGuiSettings settings;
    FakeMainWindow mainWindow;
    MessageServiceGuard boxes;
    ProgramExitGuard exits;
    PortsFolder ports;
};

TEST_F(SensorConnection, SkipCreatesEveryObjectOpensNoPortAndShowsNoLiveDisplay) {
    TfrmSensor sensor;
    // A default-constructed info is the skip case; the channel is still created, with port -1 and
    // no receive service.
    const aDeviceCommsInfo skip;
    ASSERT_EQ(sensor.Init(&skip, mainWindow.GetRegistryHandler()), ERR_NONE);

    ASSERT_NE(sensor.Channel(), nullptr);
    EXPECT_EQ(sensor.Channel()->port, -1);
    EXPECT_FALSE(sensor.Channel()->RxServiceRunning());
    EXPECT_NE(sensor.CommandLayer(), nullptr);
    EXPECT_NE(sensor.ReportingFormat(), nullptr);
    ASSERT_NE(sensor.Config(), nullptr);
    EXPECT_EQ(sensor.Config()->ConnectionState(), MODE_DISCONNECTED);
    ASSERT_NE(sensor.Status(), nullptr);
    EXPECT_FALSE(sensor.Status()->isVisible());
    EXPECT_NE(sensor.SensorValues(), nullptr);
    EXPECT_TRUE(sensor.Timer1->isActive());
    EXPECT_EQ(sensor.Caption(), mainWindow.language->Translate("SENSOR") + ": ");
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_TRUE(exits->statuses.empty());
}

// Init must copy the info: changing the caller's struct afterwards leaves the stored identity at
// "first", and the stored pointer differs.
TEST_F(SensorConnection, DeviceInfoIsTheObjectsOwnCopy) {
    TfrmSensor sensor;
    aDeviceCommsInfo skip;
    skip.identity = QStringLiteral("first");
    ASSERT_EQ(sensor.Init(&skip, mainWindow.GetRegistryHandler()), ERR_NONE);
    skip.identity = QStringLiteral("changed");
    EXPECT_EQ(sensor.DeviceInfo()->identity, "first");
    EXPECT_NE(sensor.DeviceInfo(), &skip);
}

struct DongleCase {
    bool useDongle;
    const char* identity;
    int powerOnTime;
    int expectedWait;
};

TEST_F(SensorConnection, PowerOnWaitOnlyWithTheDongleOptionAnd7461InTheIdentity) {
    // Expected waits: no wait without the dongle option or without 7461 in the identity; 500 with
    // both; a negative time gives 0; 900000 is limited to 60000.
    const DongleCase cases[] = {
        {false, "ID:7461 ORVANTA II PV=3", 500, 0},  {true, "ID:1046 ORVANTA II PV=3", 500, 0},
        {true, "ID:7461 ORVANTA II PV=3", 500, 500}, {true, "ORVANTA 7461", -40, 0},
        {true, "ORVANTA 7461", 900000, 60000},
    };
    for (const DongleCase& c : cases) {
        // Each case reloads settings before a fresh sensor is built, so Init reads that case's
        // dongle values.
        useDongleSettings(c.useDongle, c.powerOnTime);
        TfrmSensor sensor;
        aDeviceCommsInfo info;
        info.identity = QLatin1String(c.identity);
        ASSERT_EQ(sensor.Init(&info, mainWindow.GetRegistryHandler()), ERR_NONE);
        EXPECT_EQ(sensor.PowerOnWait(), c.expectedWait) << c.identity << " " << c.powerOnTime;
    }
}

// The main window was closed before the set-up began (while it processed its
// messages): no port is tried and no window shows.
TEST_F(SensorConnection, CancelledBeforeTheSetUpOpensNoPortAndShowsNoWindow) {
    for (const ConnectionMode mode : {MODE_DISCONNECTED, MODE_CONNECTED, MODE_RECEIVING}) {
        TfrmSensor sensor;
        aDeviceCommsInfo info;
        info.portIndex = 4;  // nothing published on COM5
        info.mode = mode;
        // Cancelling before Init must make Init return SetUpCancelled without touching the port,
        // for every connection mode.
        sensor.Cancel();
        EXPECT_EQ(sensor.Init(&info, mainWindow.GetRegistryHandler()), TfrmSensor::SetUpCancelled)
            << mode;
        EXPECT_TRUE(sensor.MemoLines().isEmpty()) << mode;
        EXPECT_TRUE(sensor.IsFinished()) << mode;
        EXPECT_FALSE(sensor.Timer1->isActive()) << mode;
    }
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_TRUE(exits->statuses.empty());
}

// The failed open gives ERR_PORT_NOT_OPEN, leaves Channel() null, adds one memo line and shows no
// box.
TEST_F(SensorConnection, PortThatDoesNotOpenReturnsItsResultAndDropsTheChannel) {
    TfrmSensor sensor;
    aDeviceCommsInfo info;
    info.portIndex = 4;  // nothing published on COM5
    info.mode = MODE_CONNECTED;
    EXPECT_EQ(sensor.Init(&info, mainWindow.GetRegistryHandler()), ERR_PORT_NOT_OPEN);
    EXPECT_EQ(sensor.Channel(), nullptr);
    EXPECT_EQ(sensor.MemoLines(), QStringList{"Error - Failed to open port"});
    EXPECT_TRUE(boxes->shown.empty());
}

// A connection that ends while a pass of its store waits (in a box) frees the
// store and what the pass reads only after the pass.
TEST_F(SensorConnection, StoreAndItsPartsGoOnlyAfterTheRunningPass) {
    // Created with new because ownership of format, io and config passes to PartsAfterPass inside
    // the pass; the QPointers turn null when each object is destroyed.
    auto* io = new QueuedLines;
    auto* config = new TFormConfig;
    auto* format = new TfrmReportingFormat(nullptr, config);
    config->SetReportingFormat(format);
    auto* store = new TfrmSensorValues(nullptr, io, format, nullptr, mainWindow.GetLanguage());
    QPointer<TfrmSensorValues> storeAlive(store);
    QPointer<TfrmReportingFormat> formatAlive(format);
    QPointer<TFormConfig> configAlive(config);

    io->lines = {queued("Q,045,"), queued("Q,046,")};
    bool retiredInPass = false;
    // Runs on every popped line; the flag makes only the first pop hand the parts over, so the
    // second line is read with the store still retired.
    io->onPop = [&](const QString&) {
        if (retiredInPass) return;
        retiredInPass = true;
        std::vector<std::unique_ptr<QObject>> parts;
        parts.emplace_back(format);
        parts.emplace_back(io);
        parts.emplace_back(config);
        new PartsAfterPass(store, std::move(parts));
        // Processing events inside the pass must not destroy the store or its parts while
        // ProcessRx is still running.
        QCoreApplication::processEvents();
        EXPECT_TRUE(storeAlive && formatAlive && configAlive) << "freed under the pass";
    };
    // Pops both queued lines, calling onPop for each.
    store->ProcessRx();
    EXPECT_TRUE(retiredInPass);
    EXPECT_TRUE(io->lines.empty()) << "the pass went on to the end";
    QCoreApplication::processEvents();
    // Delivers pending DeferredDelete events explicitly, so any object scheduled for deletion is
    // gone before the three checks.
    QCoreApplication::sendPostedEvents(nullptr, QEvent::DeferredDelete);
    EXPECT_FALSE(storeAlive);
    EXPECT_FALSE(formatAlive);
    EXPECT_FALSE(configAlive);
}

// The path is built from the source-tree macro, so the fixtures are found whatever the working
// directory.
QString sample(const char* name) {
    return QStringLiteral(NIMBALO_SOURCE_DIR "/tests/fixtures/zcf/") + QLatin1String(name);
}

// Receive-only info on port index 0, the port the simulated sensor is published on as 1.
aDeviceCommsInfo receiveOnlyOnCom1(const char* file, const QString& identity = "UNKNOWN_DEVICE") {
    aDeviceCommsInfo info;
    info.portIndex = 0;
    info.baudIndex = 6;
    info.baudText = QStringLiteral("19200");
    info.identity = identity;
    info.mode = MODE_RECEIVING;
    info.configFile = sample(file);
    return info;
}

TEST_F(SensorConnection, ParameterFileThatCannotConfigureEndsTheProgramAfterReleasingThePort) {
    SimSensor sensor;
    ASSERT_TRUE(sensor.publish(ports.path(), 1));
    auto cleaning = std::make_unique<CleaningProgramExit>();
    CleaningProgramExit* ends = cleaning.get();
    // setProgramExit returns the exit handler it replaces; it is put back at once after Init,
    // before any ASSERT can leave the test early with the cleaning handler still installed.
    std::unique_ptr<ProgramExit> previous = setProgramExit(std::move(cleaning));

    TfrmSensor sensorConnection;
    const aDeviceCommsInfo info = receiveOnlyOnCom1("notXml.zcf");
    SystemDebugCapture debug;
    EXPECT_EQ(sensorConnection.Init(&info, mainWindow.GetRegistryHandler()),
              TfrmSensor::ProgramEnded);
    const std::unique_ptr<ProgramExit> used = setProgramExit(std::move(previous));

    // Two boxes are expected, in order: the file error first, then the fatal error.
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[0].text, "Unable to open selected file");
    EXPECT_EQ(boxes->shown[1].caption, "Fatal Error");
    EXPECT_EQ(boxes->shown[1].text, "Unable to set config from file. Terminating application");
    EXPECT_TRUE(debug.contains("Could not set format from config file"));
    EXPECT_EQ(ends->statuses, std::vector<int>{1});
    EXPECT_FALSE(sensorConnection.Channel()->RxServiceRunning());
    SerialPort other;
    // Opening the same port again succeeds only if the connection released it before the exit was
    // recorded.
    EXPECT_GE(other.open(0), 0) << "the port is released before the program ends";
    other.release();
}

TEST_F(SensorConnection, DongleWaitOnlyForAnIdentityWith7461) {
    SimSensor sensor;
    ASSERT_TRUE(sensor.publish(ports.path(), 1));
    useDongleSettings(true, 1500);
    // Same settings with a 1500 ms power-on time: only the identity containing 7461 must make Init
    // take at least that long.
    for (const bool dongleSensor : {false, true}) {
        TfrmSensor sensorConnection;
        const aDeviceCommsInfo info = receiveOnlyOnCom1(
            "full.zcf", dongleSensor ? QStringLiteral("ID:7461 x") : QStringLiteral("ID:1046 x"));
        QElapsedTimer timer;
        timer.start();
        ASSERT_EQ(sensorConnection.Init(&info, mainWindow.GetRegistryHandler()), ERR_NONE);
        if (dongleSensor) {
            EXPECT_GE(timer.elapsed(), 1500);
        } else {
            EXPECT_LT(timer.elapsed(), 1500);
        }
    }
}

}  // namespace
