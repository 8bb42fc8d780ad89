/*
 * Drives TComms against simulated sensors exposed as COMn entries in a ports folder. Init's port
 * index opens the entry numbered one higher: 2 opens COM3 and 0 opens COM1. Bytes sent by
 * SimSensor pass through the receive thread into a line queue read with GetRxLineCount and
 * PopRxLine. In data mode each line also posts a WM_LINE_RECEIVED event to the window given to
 * StartRxService. Further tests cover port enumeration, Init and SetBaud with their derived
 * timings, paced sending, the debug text of each operation, prompt stopping and behaviour after a
 * hang-up.
 */
#include <gtest/gtest.h>

#include <QElapsedTimer>
#include <QFile>
#include <QObject>
#include <QStringList>
#include <ctime>
#include <functional>
#include <memory>

#include "fixtures/fakeServices.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/comms.h"

namespace {

// Counts WM_LINE_RECEIVED events.
class LineEventCounter : public QObject {
public:
    int count = 0;
    // The counted event is consumed by returning true; every other event goes to QObject.
    bool event(QEvent* e) override {
        if (e->type() == WM_LINE_RECEIVED) {
            ++count;
            return true;
        }
        return QObject::event(e);
    }
};

class CommsOnPty : public ::testing::Test {
protected:
    void SetUp() override {
        // Every test in this fixture needs a pseudo-terminal published as COM3, so SetUp fails
        // early when either step does.
        ASSERT_FALSE(sensor.slavePath().isEmpty());
        ASSERT_TRUE(sensor.publish(ports.path(), 3));
    }

    // Opens COM3 and starts the receive service with the given window.
    void openWithService(QObject* window, int baudIndex = 6) {
        // Baud index 6 is 19200 and the fourth field is the data bits; the test blocks until the
        // sensor side sees the port opened.
        PortParams params{baudIndex, 0, 0, 8, 0, 0};
        ASSERT_EQ(comms.Init(2, &params, 0), ERR_NONE);
        ASSERT_EQ(comms.StartRxService(window), ERR_NONE);
        ASSERT_TRUE(waitUntil([&] { return sensor.portOpenedByProgram(); }, 1000));
    }

    int lineCount() {
        // The count is read through an out parameter and stays 0 when the call fails.
        int count = 0;
        comms.GetRxLineCount(count);
        return count;
    }

    PortsFolder ports;
    SimSensor sensor;
    // Base response timeout and base inter-character delay are both 0, so timings come only from
    // the per-rate tables.
    TComms comms{nullptr, 0, 0};
};

TEST(CommsPorts, EnumerateListsExactlyTheMappedPortsInOrder) {
    PortsFolder ports;
    SimSensor com7;
    SimSensor com3;
    ASSERT_TRUE(com7.publish(ports.path(), 7));
    ASSERT_TRUE(com3.publish(ports.path(), 3));
    TComms comms(nullptr, 0, 0);
    QStringList list;
    EXPECT_EQ(comms.EnumeratePorts(list), ERR_NONE);
    // The ports are published as COM7 then COM3 but listed in ascending order, and enumerating
    // leaves port at -1 because it opens nothing.
    EXPECT_EQ(list, QStringList({"COM3", "COM7"}));
    EXPECT_EQ(comms.port, -1);
}

TEST(CommsPorts, InitOfUnmappedPortFailsAndLeavesNoPort) {
    PortsFolder ports;
    TComms comms(nullptr, 0, 0);
    EXPECT_EQ(comms.Init(4, nullptr, 0), ERR_PORT_NOT_OPEN);
    EXPECT_EQ(comms.port, -1);
    EXPECT_EQ(comms.CheckPortOpen(), ERR_PORT_NOT_OPEN);
}

TEST(CommsBaud, TablesAndLookups) {
    TComms comms(nullptr, 1000, 100);
    QStringList list;
    comms.GetBaudList(list);
    EXPECT_EQ(list, QStringList({"110", "300", "1200", "2400", "4800", "9600", "19200", "38400",
                                 "57600", "115200"}));
    // Each expected wait is 5,000,000 divided by the rate, truncated: 5,000,000 / 110 = 45454 and
    // 5,000,000 / 19200 = 260.
    const int expectedWait[] = {45454, 16666, 4166, 2083, 1041, 520, 260, 130, 86, 43};
    for (int i = 0; i < TComms::BaudCount; ++i) {
        EXPECT_EQ(comms.extraResponseWait[i], expectedWait[i]) << i;
        EXPECT_EQ(comms.extraInterCharDelay[i], 100) << i;
    }
    QString text = "unchanged";
    EXPECT_EQ(comms.GetBaudString(10, text), ERR_INVALID_PORT_PARAMS);
    EXPECT_EQ(comms.GetBaudString(-1, text), ERR_INVALID_PORT_PARAMS);
    // Indexes 10 and -1 fall outside the ten-entry table, and a refused call leaves the output
    // string untouched.
    EXPECT_EQ(text, "unchanged");
    EXPECT_EQ(comms.GetBaudString(7, text), ERR_NONE);
    EXPECT_EQ(text, "38400");
    int index = -1;
    EXPECT_TRUE(comms.FindBaudIndex(19200, index));
    EXPECT_EQ(index, 6);
    EXPECT_FALSE(comms.FindBaudIndex(14400, index));
    // A rate missing from the table returns false and leaves the index at its previous value, 6.
    EXPECT_EQ(index, 6);
}

TEST(CommsBaud, SetBaudBeforeInitIsRefused) {
    TComms comms(nullptr, 1000, 100);
    EXPECT_EQ(comms.SetBaud(6), ERR_PORT_NOT_OPEN);
    // Without an open port SetBaud changes neither timing, which both stay 0.
    EXPECT_EQ(comms.responseWait, 0);
    EXPECT_EQ(comms.interCharDelay, 0);
}

TEST(CommsBaud, TimingsFromSettingsAreClampedToAMinute) {
    TComms negative(nullptr, -5, -1);
    // Negative settings clamp to 0, and oversized ones clamp to MaxTimingMs.
    EXPECT_EQ(negative.baseResponseTimeout, 0);
    EXPECT_EQ(negative.baseInterCharDelay, 0);
    TComms huge(nullptr, 10'000'000, 90'000);
    EXPECT_EQ(huge.baseResponseTimeout, TComms::MaxTimingMs);
    EXPECT_EQ(huge.baseInterCharDelay, TComms::MaxTimingMs);
}

TEST_F(CommsOnPty, SetBaudReachesTheLineAndSetsBothTimings) {
    TComms timed(nullptr, 1000, 100);
    PortParams params{6, 0, 0, 8, 0, 0};
    ASSERT_EQ(timed.Init(2, &params, 0), ERR_NONE);
    EXPECT_EQ(sensor.currentBaud(), 19200);
    // The response wait is base plus the rate's extra: 1000 + 260 = 1260 at 19200. The
    // inter-character delay is 100 + 100 = 200.
    EXPECT_EQ(timed.responseWait, 1260);
    EXPECT_EQ(timed.interCharDelay, 200);

    EXPECT_EQ(timed.SetBaud(7), ERR_NONE);
    EXPECT_EQ(sensor.currentBaud(), 38400);
    EXPECT_EQ(timed.responseWait, 1000 + 130);
    EXPECT_EQ(timed.interCharDelay, 100 + 100);

    // Out-of-range indexes leave both the line rate and the timings from the last successful
    // SetBaud.
    EXPECT_EQ(timed.SetBaud(10), ERR_SET_BAUD_FAILED);
    EXPECT_EQ(timed.SetBaud(-1), ERR_SET_BAUD_FAILED);
    EXPECT_EQ(sensor.currentBaud(), 38400);
    EXPECT_EQ(timed.responseWait, 1130);
}

TEST_F(CommsOnPty, InitWithBadBaudIndexFailsAndReleases) {
    PortParams params{12, 0, 0, 8, 0, 0};
    // An invalid baud index fails Init and releases the port, so the sensor never sees it opened.
    EXPECT_EQ(comms.Init(2, &params, 0), ERR_SET_BAUD_FAILED);
    EXPECT_EQ(comms.port, -1);
    EXPECT_FALSE(sensor.portOpenedByProgram());
}

TEST_F(CommsOnPty, InitWithBadLineParamsFails) {
    PortParams params{6, 0, 0, 9, 0, 0};
    // Nine data bits are rejected as invalid line parameters.
    EXPECT_EQ(comms.Init(2, &params, 0), ERR_INVALID_PORT_PARAMS);
    EXPECT_EQ(comms.port, -1);
}

TEST_F(CommsOnPty, SendStringPacesEveryCharacter) {
    // Base 0 + 100 ms for every rate.
    PortParams params{9, 0, 0, 8, 0, 0};
    ASSERT_EQ(comms.Init(2, &params, 0), ERR_NONE);
    ASSERT_EQ(comms.interCharDelay, 100);
    QElapsedTimer timer;
    timer.start();
    comms.SendString("EXIT\r");
    // Five characters paced at 100 ms each take at least 500 ms, because SendString also waits
    // after the last character.
    EXPECT_GE(timer.elapsed(), 5 * 100);  // also after the last character
    ASSERT_TRUE(sensor.waitForReceived(5, 1000));
    EXPECT_EQ(sensor.receivedBytes(), "EXIT\r");
    const auto bytes = sensor.received();
    for (size_t i = 1; i < bytes.size(); ++i) {
        const auto gap = std::chrono::duration_cast<std::chrono::milliseconds>(bytes[i].at - bytes[i - 1].at);
        // The 70 ms floor sits below the 100 ms pacing, so the check tolerates timing slack on the
        // receiving side.
        EXPECT_GE(gap.count(), 70) << "between characters " << i - 1 << " and " << i;
    }
    EXPECT_EQ(bytes.front().baud, 115200);
}

TEST_F(CommsOnPty, SendStringWritesTheLowByteOfEachCharacter) {
    PortParams params{9, 0, 0, 8, 0, 0};
    // The base is zeroed before Init, and interCharDelay is zeroed after it because Init
    // recomputes the delay from base plus the rate's extra.
    comms.baseInterCharDelay = 0;
    ASSERT_EQ(comms.Init(2, &params, 0), ERR_NONE);
    comms.interCharDelay = 0;
    // QChar(0x0141) has low byte 0x41, so it arrives as 'A'; only the low byte of each character
    // is written.
    comms.SendString(QString::fromLatin1("\xB0" "A") + QChar(0x0141));
    ASSERT_TRUE(sensor.waitForReceived(3, 1000));
    EXPECT_EQ(sensor.receivedBytes(), QByteArray("\xB0" "A" "\x41"));
}

TEST_F(CommsOnPty, DataModePostsOneEventPerLine) {
    LineEventCounter window;
    openWithService(&window);
    sensor.send(SimSensor::frame("Q,1") + SimSensor::frame("Q,2") + "text\r");
    ASSERT_TRUE(waitUntil([&] { return window.count >= 3; }, 2000));
    // Events are processed briefly after the wait so a duplicate event would surface before the
    // exact count is checked.
    processEventsFor(50);
    EXPECT_EQ(window.count, 3);
    EXPECT_EQ(lineCount(), 3);
    QString line;
    EXPECT_EQ(comms.PopRxLine(line), ERR_NONE);
    // The first popped line equals the frame without its last two characters, while the second
    // line keeps a leading line feed before STX.
    EXPECT_EQ(line, QString::fromLatin1(SimSensor::frame("Q,1").chopped(2)));
    EXPECT_EQ(comms.PopRxLine(line), ERR_NONE);
    EXPECT_TRUE(line.startsWith("\n\x02Q,2"));
}

TEST_F(CommsOnPty, CommandModeQueuesWithoutEvents) {
    LineEventCounter window;
    openWithService(&window);
    EXPECT_EQ(comms.SetRxServiceMode(RX_MODE_COMMAND), ERR_NONE);
    sensor.send("one\rtwo\r");
    ASSERT_TRUE(waitUntil([&] { return lineCount() == 2; }, 2000));
    processEventsFor(50);
    // In command mode lines are still queued, but no event reaches the window.
    EXPECT_EQ(window.count, 0);
}

TEST_F(CommsOnPty, NoWindowGetsNoEvents) {
    // With no window the service still queues lines.
    openWithService(nullptr);
    sensor.send("one\r");
    EXPECT_TRUE(waitUntil([&] { return lineCount() == 1; }, 2000));
}

TEST_F(CommsOnPty, QueueDropsOldestBeyond500) {
    LineEventCounter window;
    openWithService(&window);
    comms.SetRxServiceMode(RX_MODE_COMMAND);
    QByteArray bytes;
    // 501 lines are sent; the queue keeps 500, so the first one is dropped and the oldest left is
    // "L2".
    for (int i = 1; i <= 501; ++i) bytes += "L" + QByteArray::number(i) + "\r";
    sensor.send(bytes);
    ASSERT_TRUE(waitUntil([&] { return sensor.receivedBytes().isEmpty() && lineCount() == 500; }, 3000));
    processEventsFor(100);
    QString line;
    ASSERT_EQ(comms.PopRxLine(line), ERR_NONE);
    EXPECT_EQ(line, "L2");
}

TEST_F(CommsOnPty, ServiceCallsWithoutThread) {
    int count = 7;
    QString line = "kept";
    EXPECT_EQ(comms.GetRxLineCount(count), ERR_RX_SERVICE_NOT_STARTED);
    // Before the service starts, GetRxLineCount resets the count to 0, and stopping with no thread
    // still returns ERR_NONE.
    EXPECT_EQ(count, 0);
    EXPECT_EQ(comms.PopRxLine(line), ERR_RX_SERVICE_NOT_STARTED);
    EXPECT_EQ(comms.SetRxServiceMode(RX_MODE_COMMAND), ERR_RX_SERVICE_NOT_STARTED);
    EXPECT_EQ(comms.StopRxService(), ERR_NONE);

    openWithService(nullptr);
    EXPECT_EQ(comms.PopRxLine(line), ERR_NO_RX_LINE);
    // An empty queue returns ERR_NO_RX_LINE and leaves the output string unchanged.
    EXPECT_EQ(line, "kept");
}

TEST_F(CommsOnPty, SecondStartKeepsFirstThreadAndWindow) {
    LineEventCounter first;
    LineEventCounter second;
    openWithService(&first);
    TRxThread* thread = comms.rxThread.get();
    // A second start returns ERR_NONE but keeps the first thread. Events therefore still go to the
    // first window only.
    EXPECT_EQ(comms.StartRxService(&second), ERR_NONE);
    EXPECT_EQ(comms.rxThread.get(), thread);
    sensor.send("x\r");
    ASSERT_TRUE(waitUntil([&] { return first.count == 1; }, 2000));
    EXPECT_EQ(second.count, 0);
}

TEST_F(CommsOnPty, BaudChangeDiscardsWhatCameBefore) {
    openWithService(nullptr);
    comms.SetRxServiceMode(RX_MODE_COMMAND);
    sensor.send("old line\rpartial");
    ASSERT_TRUE(waitUntil([&] { return lineCount() == 1 && comms.PartialLine(); }, 2000));
    // Changing the rate discards both the queued line and the partial line, so only what arrives
    // afterwards is read.
    ASSERT_EQ(comms.SetBaud(5), ERR_NONE);
    EXPECT_EQ(lineCount(), 0);
    EXPECT_FALSE(comms.PartialLine());
    sensor.send("new\r");
    ASSERT_TRUE(waitUntil([&] { return lineCount() == 1; }, 2000));
    QString line;
    comms.PopRxLine(line);
    EXPECT_EQ(line, "new");
}

TEST_F(CommsOnPty, SecondOpenOfAPortInUseFails) {
    PortParams params{6, 0, 0, 8, 0, 0};
    ASSERT_EQ(comms.Init(2, &params, 0), ERR_NONE);
    TComms other(nullptr, 0, 0);
    EXPECT_EQ(other.Init(2, &params, 0), ERR_PORT_NOT_OPEN);
    QStringList list;
    other.EnumeratePorts(list);
    // While COM3 is held by the first TComms, a second instance lists no ports and cannot open it.
    EXPECT_TRUE(list.isEmpty());
    EXPECT_EQ(comms.ReleasePort(), ERR_NONE);
    EXPECT_EQ(comms.ReleasePort(), ERR_NONE);  // safe twice
    // Once released, even after a repeated ReleasePort, the port opens for the other instance.
    EXPECT_EQ(other.Init(2, &params, 0), ERR_NONE);
}

// The debug lines each channel operation writes, in order.
struct DebugTextCase {
    const char* name;
    std::function<int(TComms&)> operation;
    int expectedResult;
    QStringList expectedLines;
};

void PrintTo(const DebugTextCase& c, std::ostream* os) { *os << c.name; }

class CommsDebugText : public ::testing::TestWithParam<DebugTextCase> {};

TEST_P(CommsDebugText, ResultAndDebugLines) {
    const DebugTextCase& c = GetParam();
    PortsFolder ports;
    SimSensor sensor;
    ASSERT_TRUE(sensor.publish(ports.path(), 3));
    // COM4 is linked to /dev/null, which is not a terminal, so Init(3) reaches COM4 and fails at
    // reset.
    ASSERT_TRUE(QFile::link("/dev/null", ports.path() + "/COM4"));
    TComms comms(nullptr, 0, 0);
    SystemDebugCapture debugOutput;
    EXPECT_EQ(c.operation(comms), c.expectedResult);
    // The wait lines of a slow thread start or stop depend on the machine's load.
    QStringList lines = debugOutput.lines();
    // These two markers are dropped before comparing because, as noted above, their presence
    // varies with machine load.
    lines.removeAll(QStringLiteral("+ + +"));
    lines.removeAll(QStringLiteral("- - -"));
    EXPECT_EQ(lines, c.expectedLines);
}

int initCom3(TComms& comms, int baudIndex, int dataBits = 8) {
    PortParams params{baudIndex, 0, 0, dataBits, 0, 0};
    return comms.Init(2, &params, 0);
}

INSTANTIATE_TEST_SUITE_P(
    Operations, CommsDebugText,
    ::testing::Values(
        DebugTextCase{"InitOpens",
                      [](TComms& c) { return initCom3(c, 6); },
                      ERR_NONE,
                      {"TComms::Init", "SetBaud  = 19200"}},
        DebugTextCase{"InitOfUnmappedPort",
                      [](TComms& c) { return c.Init(4, nullptr, 0); },
                      ERR_PORT_NOT_OPEN,
                      {"TComms::Init", "SioReset Error."}},
        DebugTextCase{"InitOfWhatIsNotATerminal",
                      [](TComms& c) { return c.Init(3, nullptr, 0); },
                      ERR_PORT_NOT_OPEN,
                      {"TComms::Init", "SioReset Error."}},
        DebugTextCase{"InitWithBadLineParams",
                      [](TComms& c) { return initCom3(c, 6, 9); },
                      ERR_INVALID_PORT_PARAMS,
                      {"TComms::Init", "SioParms Error."}},
        DebugTextCase{"InitWithBadBaudIndex",
                      [](TComms& c) { return initCom3(c, 10); },
                      ERR_SET_BAUD_FAILED,
                      {"TComms::Init", "SetBaud  = 10", "SioBaud Error.", "SetBaud Error"}},
        DebugTextCase{
            "SetBaudWithoutPort", [](TComms& c) { return c.SetBaud(6); }, ERR_PORT_NOT_OPEN, {}},
        DebugTextCase{"SetBaudOutsideTheTable",
                      [](TComms& c) {
                          // The first, valid Init supplies the open port; SetBaud(-1) then fails
                          // at the serial-rate step.
                          initCom3(c, 6);
                          return c.SetBaud(-1);
                      },
                      ERR_SET_BAUD_FAILED,
                      {"TComms::Init", "SetBaud  = 19200", "SetBaud  = -1", "SioBaud Error."}},
        DebugTextCase{"ReleaseWithoutPort",
                      [](TComms& c) { return c.ReleasePort(); },
                      ERR_NONE,
                      {"Releasing port"}},
        DebugTextCase{
            "StartAndStopTheService",
            [](TComms& c) {
                initCom3(c, 6);
                const int started = c.StartRxService(nullptr);
                const int again = c.StartRxService(nullptr);
                const int stopped = c.StopRxService();
                // The four results are ORed into one value checked against ERR_NONE. The second
                // stop, with no thread left, writes no debug line, which the expected list
                // confirms.
                return started | again | stopped | c.StopRxService();
            },
            ERR_NONE,
            {"TComms::Init", "SetBaud  = 19200",
             "TComms::StartRxService called. Creating rxThread.", "Thread already running",
             "TComms::StopRxService called. Terminating rxThread."}}),
    [](const ::testing::TestParamInfo<DebugTextCase>& info) {
        return std::string(info.param.name);
    });

TEST_F(CommsOnPty, ServiceStartedInCommandModeAnnouncesNothing) {
    LineEventCounter window;
    PortParams params{6, 0, 0, 8, 0, 0};
    ASSERT_EQ(comms.Init(2, &params, 0), ERR_NONE);
    // A service started in command mode queues the framed line and the plain answer without
    // posting events.
    ASSERT_EQ(comms.StartRxService(&window, RX_MODE_COMMAND), ERR_NONE);
    EXPECT_EQ(comms.GetRxServiceMode(), RX_MODE_COMMAND);
    sensor.send(SimSensor::frame("Q,1") + "answer\r");
    ASSERT_TRUE(waitUntil([&] { return lineCount() == 2; }, 2000));
    processEventsFor(50);
    EXPECT_EQ(window.count, 0);

    // Switching to data mode makes the next line post an event.
    ASSERT_EQ(comms.SetRxServiceMode(RX_MODE_DATA), ERR_NONE);
    sensor.send(SimSensor::frame("Q,2"));
    EXPECT_TRUE(waitUntil([&] { return window.count == 1; }, 2000));
}

// This is CPU time consumed by the whole process, including the receive thread, in seconds.
double processCpuSeconds() {
    timespec ts{};
    clock_gettime(CLOCK_PROCESS_CPUTIME_ID, &ts);
    return static_cast<double>(ts.tv_sec) + static_cast<double>(ts.tv_nsec) / 1e9;
}

TEST_F(CommsOnPty, StopIsPromptAndHangUpDoesNotSpin) {
    openWithService(nullptr);
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(comms.StopRxService(), ERR_NONE);
    // Stopping must finish within 300 ms and reset rxThread to nullptr.
    EXPECT_LT(timer.elapsed(), 300);
    EXPECT_EQ(comms.rxThread, nullptr);

    // Start again, then pull the plug.
    ASSERT_EQ(comms.StartRxService(nullptr), ERR_NONE);
    sensor.hangUp();
    const double cpuBefore = processCpuSeconds();
    processEventsFor(1000);
    const double cpuUsed = processCpuSeconds() - cpuBefore;
    // Over one second of event processing after the hang-up, the process may use under 0.2 s of
    // CPU.
    EXPECT_LT(cpuUsed, 0.2) << "the receive thread spins on a hung-up port";

    timer.restart();
    // Stopping after a hang-up must also return within 300 ms.
    EXPECT_EQ(comms.StopRxService(), ERR_NONE);
    EXPECT_LT(timer.elapsed(), 300);
    EXPECT_EQ(comms.ReleasePort(), ERR_NONE);
}

TEST(CommsReopen, PortOpensAgainAfterAHangUp) {
    PortsFolder ports;
    TComms comms(nullptr, 0, 0);
    PortParams params{6, 0, 0, 8, 0, 0};
    {
        SimSensor first;
        ASSERT_TRUE(first.publish(ports.path(), 1));
        ASSERT_EQ(comms.Init(0, &params, 0), ERR_NONE);
        ASSERT_EQ(comms.StartRxService(nullptr), ERR_NONE);
        first.hangUp();
        processEventsFor(200);
        // The service is stopped and the port released while the first sensor is gone, before a
        // new sensor is published at the same COM1 entry.
        EXPECT_EQ(comms.StopRxService(), ERR_NONE);
        comms.ReleasePort();
    }
    SimSensor second;
    ASSERT_TRUE(second.publish(ports.path(), 1));
    ASSERT_EQ(comms.Init(0, &params, 0), ERR_NONE);
    ASSERT_EQ(comms.StartRxService(nullptr), ERR_NONE);
    // Command mode is enough here because the check reads the queue count and not events.
    comms.SetRxServiceMode(RX_MODE_COMMAND);
    second.send("alive\r");
    EXPECT_TRUE(waitUntil([&] {
        int count = 0;
        comms.GetRxLineCount(count);
        return count == 1;
    }, 2000));
}

}  // namespace
