#include <QElapsedTimer>
#include <QThread>

#include "link/comPortUtils.h"
#include "link/scanFixture.h"

// Waits given in milliseconds last that long: never cut short, barely overrun.
namespace {

using ReceiveOnlyWait = ScanFixture;

// A receive-only try on a port that sends nothing waits out the whole 2000 ms.
TEST_F(ReceiveOnlyWait, TwentyWaitsLastTwoSecondsEach) {
    SimSensor& sensor = sensorOn(1);
    sensor.setSilent(true);
    mainWindow.receiveOnly = true;
    PortScanner scanner;
    ASSERT_EQ(scanner.DataWaitMs(), 2000);
    scanner.BeginSession();
    ASSERT_TRUE(scanner.OpenPort(0));

    std::vector<qint64> waits;
    for (int i = 0; i < 20; ++i) {
        aDeviceCommsInfo record;
        record.portIndex = 0;
        QElapsedTimer timer;
        timer.start();
        EXPECT_FALSE(scanner.FindSensorAtBaud(record, Baud9600));
        waits.push_back(timer.elapsed());
    }
    scanner.ClosePort();
    scanner.EndSession();
    for (const qint64 ms : waits) {
        EXPECT_GE(ms, 2000) << ::testing::PrintToString(waits);
        EXPECT_LE(ms, 2030) << ::testing::PrintToString(waits);
    }
}

// The exchanges' response time-out.
TEST(ResponseTimeout, NeverFiresEarly) {
    constexpr int WaitMs = 250;
    TfrmComPortUtils utils;
    for (int i = 0; i < 20; ++i) {
        QElapsedTimer timer;
        timer.start();
        utils.StartTimeout(WaitMs);
        while (!utils.TimedOut()) QThread::msleep(1);
        const qint64 waited = timer.elapsed();
        EXPECT_GE(waited, WaitMs) << "wait " << i;
        EXPECT_LE(waited, WaitMs + 30) << "wait " << i;
    }
}

}  // namespace
