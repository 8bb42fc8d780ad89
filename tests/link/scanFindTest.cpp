#include <QElapsedTimer>
#include <QThread>
#include <ctime>

#include "link/interface.h"
#include "link/scanFixture.h"

// What a scan takes for a sensor, and what it records.
namespace {

using ScanFind = ScanFixture;

TEST_F(ScanFind, TwoWaySensorIsFoundWithItsIdentity) {
    SystemDebugCapture debug;
    SimSensor& sensor = sensorOn(2);
    sensor.setIdentity(Identity);
    sensor.setSensorBaud(9600);

    PortScanner scanner;
    scanner.Scan();

    ASSERT_EQ(scanner.Results().size(), 1u);
    const aDeviceCommsInfo& found = scanner.Results().front();
    EXPECT_EQ(found.portIndex, 1);
    EXPECT_EQ(found.baudIndex, Baud9600);
    EXPECT_EQ(found.baudText, "9600");
    EXPECT_EQ(found.identity, IdentityWithoutPrefix);
    EXPECT_EQ(found.mode, MODE_CONNECTED);
    EXPECT_TRUE(found.configFile.isEmpty());
    EXPECT_EQ(scanner.Statuses(), QStringList({IdentityWithoutPrefix}));
    EXPECT_TRUE(debug.contains("First COM port to try (reg) = 1"));
    EXPECT_TRUE(debug.contains("Scanning COM2..."));
    EXPECT_TRUE(debug.contains("Opening port: COM2"));
    EXPECT_TRUE(debug.contains("First baud rate to try  = 9600"));
    EXPECT_TRUE(debug.contains(QStringLiteral("COM2 Found ") + IdentityWithoutPrefix + " @9600"));
    // The port is given back after the visit.
    EXPECT_TRUE(waitUntil([&] { return !sensor.portOpenedByProgram(); }, 2000));
}

TEST_F(ScanFind, ReceiveOnlySensorIsFoundByOneValidLineAtItsRate) {
    mainWindow.receiveOnly = true;
    SimSensor& sensor = sensorOn(1);
    sensor.setSensorBaud(38400);
    sensor.streamLine(dataLine(), 10);

    PortScanner scanner;
    scanner.SetDataWaitMs(400);
    scanner.Scan();

    ASSERT_EQ(scanner.Results().size(), 1u);
    const aDeviceCommsInfo& found = scanner.Results().front();
    EXPECT_EQ(found.portIndex, 0);
    EXPECT_EQ(found.baudIndex, Baud38400);
    EXPECT_EQ(found.baudText, "38400");
    EXPECT_EQ(found.identity, "UNKNOWN_DEVICE");
    EXPECT_EQ(found.mode, MODE_RECEIVING);
    // 9600 first, then 38400, where it stops.
    EXPECT_EQ(ratesTried(sensor), std::vector<int>({38400}));
    // Nothing is ever sent on a receive-only line.
    EXPECT_TRUE(sensor.receivedBytes().isEmpty());
}

TEST_F(ScanFind, SilentReceiveOnlyPortEndsWithNoSensorFound) {
    SystemDebugCapture debug;
    mainWindow.receiveOnly = true;
    sensorOn(1);

    PortScanner scanner;
    scanner.SetDataWaitMs(100);
    scanner.Scan();

    EXPECT_TRUE(scanner.Results().empty());
    EXPECT_EQ(scanner.Statuses(), QStringList({"No sensor found"}));
    EXPECT_TRUE(debug.contains("No sensor found"));
    EXPECT_EQ(debug.lines().count("FindSensorAtBaud"), 5);
}

TEST_F(ScanFind, PortThatDoesNotOpenStaysNotScanned) {
    SimSensor& sensor = sensorOn(1);
    sensor.setIdentity(Identity);
    PortScanner scanner;
    // Listed, then gone before its visit: the way an unplugged adapter looks.
    QObject::connect(&scanner, &PortScanner::portListChanged, [&] {
        if (scanner.Statuses().value(0) == "Not scanned") QFile::remove(ports.path() + "/COM1");
    });
    scanner.Scan();
    EXPECT_EQ(scanner.Ports(), QStringList({"COM1"}));
    EXPECT_EQ(scanner.Statuses(), QStringList({"Not scanned"}));
    EXPECT_TRUE(scanner.Results().empty());
}

// A scan or try asked for from inside a running scan's wait does nothing, and
// the running scan goes on with its channel.
TEST_F(ScanFind, NestedScanOrTryDuringAScanIsRefused) {
    sensorOn(1).setIdentity(Identity);
    PortScanner scanner;
    int nested = 0;
    PortScanner::ManualOutcome tryOutcome = PortScanner::ManualOutcome::NotFound;
    QObject::connect(&scanner, &PortScanner::baudTryStarted, [&](int tryNumber) {
        if (tryNumber != 0 || nested++ > 0) return;
        scanner.Scan();
        tryOutcome = scanner.TryManual(0, Baud9600);
    });
    scanner.Scan();
    EXPECT_EQ(tryOutcome, PortScanner::ManualOutcome::Busy);
    ASSERT_EQ(scanner.Results().size(), 1u);
    EXPECT_EQ(scanner.Results().front().identity, IdentityWithoutPrefix);
    EXPECT_FALSE(scanner.IsBusy());
}

// One try at one rate on an open port, in data mode.
class DataWait : public ScanFixture {
protected:
    void SetUp() override {
        ScanFixture::SetUp();
        mainWindow.receiveOnly = true;
        sensorOn(1);
        scanner.SetDataWaitMs(600);
        scanner.BeginSession();
        ASSERT_TRUE(scanner.OpenPort(0));
        ASSERT_TRUE(waitUntil([&] { return sensor().portOpenedByProgram(); }, 2000));
    }
    void TearDown() override {
        scanner.ClosePort();
        scanner.EndSession();
        ScanFixture::TearDown();
    }
    SimSensor& sensor() { return *sensors[1]; }

    PortScanner scanner;
    aDeviceCommsInfo record;
};

TEST_F(DataWait, BadChecksumThenGoodLineIsFound) {
    QByteArray bad = dataLine();
    bad[bad.indexOf('\x03') + 1] = bad[bad.indexOf('\x03') + 1] == '0' ? '1' : '0';
    sensor().streamLine(bad + dataLine(), 5);
    record.portIndex = 0;
    EXPECT_TRUE(scanner.FindSensorAtBaud(record, Baud9600));
    EXPECT_EQ(record.identity, "UNKNOWN_DEVICE");
    EXPECT_EQ(record.baudIndex, Baud9600);
    EXPECT_EQ(record.portIndex, 0);
}

TEST_F(DataWait, OnlyBadLinesOrUnframedLinesAreNotFound) {
    QByteArray bad = dataLine();
    bad[bad.indexOf('\x03') + 1] = bad[bad.indexOf('\x03') + 1] == '0' ? '1' : '0';
    sensor().streamLine(bad + "Q,045,002.31\r\n", 10);
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(scanner.FindSensorAtBaud(record, Baud9600));
    EXPECT_GE(timer.elapsed(), 550);
}

// A line that came in at the previous rate must not be credited to the next one.
TEST_F(DataWait, LineFromThePreviousRateIsNotCredited) {
    sensor().setSensorBaud(9600);
    sensor().send(dataLine());
    // The line is queued and announced; the announcement is still pending.
    int count = 0;
    for (int i = 0; i < 400 && count == 0; ++i) {
        scanner.Channel()->GetRxLineCount(count);
        QThread::msleep(5);
    }
    ASSERT_EQ(count, 1);
    EXPECT_FALSE(scanner.FindSensorAtBaud(record, Baud19200));
}

TEST_F(DataWait, WaitDoesNotBurnACore) {
    const std::clock_t cpuBefore = std::clock();
    QElapsedTimer timer;
    timer.start();
    EXPECT_FALSE(scanner.WaitForData());
    const double cpuMs = 1000.0 * static_cast<double>(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_GE(timer.elapsed(), 550);
    // A spinning wait would use the whole 600 ms; the receive thread and the
    // simulated sensor share the process, so leave them room.
    EXPECT_LT(cpuMs, 300.0);
}

TEST_F(ScanFind, DongleWaitsThePowerOnTimeOnlyWhenOn) {
    sensorOn(1);
    const struct {
        bool useDongle;
        int powerOnTime;
        bool waits;
    } cases[] = {{true, 400, true}, {false, 5000, false}};
    for (const auto& c : cases) {
        ScanSettings s;
        s.useDongle = c.useDongle;
        s.powerOnTime = c.powerOnTime;
        useSettings(s);
        PortScanner scanner;
        scanner.BeginSession();
        QElapsedTimer timer;
        timer.start();
        ASSERT_TRUE(scanner.OpenPort(0));
        const qint64 elapsed = timer.elapsed();
        scanner.ClosePort();
        if (c.waits) {
            EXPECT_GE(elapsed, 390);
        } else {
            EXPECT_LT(elapsed, 2500);
        }
    }
}

}  // namespace
