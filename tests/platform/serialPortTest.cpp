/*
 * Checks the serial port wrapper against a non-terminal device and a simulated sensor, and checks
 * that its wait for activity can be woken early.
 */
#include <gtest/gtest.h>

#include <QFile>

#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "platform/serialPort.h"

namespace {

TEST(SerialPort, RefusesWhatIsNotATerminal) {
    PortsFolder ports;
    ASSERT_TRUE(QFile::link("/dev/null", ports.path() + "/COM1"));
    SerialPort port;
    // /dev/null is no terminal, so open gives a negative result and leaves the port closed, with a
    // message naming the cause.
    EXPECT_LT(port.open(0), 0);
    EXPECT_FALSE(port.isOpen());
    EXPECT_TRUE(port.lastError().contains("not a terminal")) << port.lastError().toStdString();
}

TEST(SerialPort, ControlLineOnAPseudoTerminalIsHarmless) {
    PortsFolder ports;
    SimSensor sensor;
    ASSERT_TRUE(sensor.publish(ports.path(), 1));
    SerialPort port;
    ASSERT_EQ(port.open(0), 0);
    port.setControlLine('S');  // may fail on a pty; must not disturb the port
    EXPECT_EQ(port.setBaud(5), 0);
    EXPECT_EQ(port.writeByte('x'), 0);
    EXPECT_TRUE(sensor.waitForReceived(1, 1000));
    // Release can be repeated: the second call, on a port already released, also gives 0.
    EXPECT_EQ(port.release(), 0);
    EXPECT_EQ(port.release(), 0);
}

TEST(SerialPort, WakeEndsAWaitAtOnce) {
    SerialPort port;
    // A wake made before the wait still counts, so the 2000 ms wait returns at once. After
    // clearWake, the 50 ms wait runs its full time, less a 5 ms margin.
    port.wakeWaiter();
    const auto start = std::chrono::steady_clock::now();
    port.waitForActivity(2000);
    EXPECT_LT(std::chrono::steady_clock::now() - start, std::chrono::milliseconds(100));
    port.clearWake();
    const auto again = std::chrono::steady_clock::now();
    port.waitForActivity(50);
    EXPECT_GE(std::chrono::steady_clock::now() - again, std::chrono::milliseconds(45));
}

}  // namespace
