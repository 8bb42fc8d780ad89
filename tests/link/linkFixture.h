#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <chrono>

#include "fixtures/fakeMainWindow.h"
#include "fixtures/qtPrinters.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/comms.h"
#include "link/interface.h"

// A command layer on COM3, talking to a simulated sensor at 115200 baud: a
// short response wait (300 + 43 ms) and the per-rate 100 ms character pacing.
class SensorLink : public ::testing::Test {
protected:
    static constexpr int BaseResponseTimeout = 300;
    static constexpr int BaudIndex115200 = 9;
    static constexpr const char* Identity = "ID:12345 ORVANTA II 2.60 [A] PV=3";

    void SetUp() override {
        ASSERT_FALSE(sensor.slavePath().isEmpty());
        ASSERT_TRUE(sensor.publish(ports.path(), 3));
        PortParams params{BaudIndex115200, 0, 0, 8, 0, 0};
        ASSERT_EQ(comms.Init(2, &params, 0), ERR_NONE);
        ASSERT_EQ(comms.StartRxService(nullptr), ERR_NONE);
        ASSERT_EQ(comms.SetRxServiceMode(RX_MODE_COMMAND), ERR_NONE);
        ASSERT_TRUE(waitUntil([&] { return sensor.portOpenedByProgram(); }, 2000));
        iface.SetComms(&comms);
    }

    // What the sensor heard, once the line has been quiet for a moment.
    QByteArray heardBytes() {
        processEventsFor(100);
        return sensor.receivedBytes();
    }

    // Lines waiting in the receive queue.
    int queuedLines() {
        int count = 0;
        comms.GetRxLineCount(count);
        return count;
    }

    static qint64 msBetween(std::chrono::steady_clock::time_point from,
                            std::chrono::steady_clock::time_point to) {
        return std::chrono::duration_cast<std::chrono::milliseconds>(to - from).count();
    }

    PortsFolder ports;
    SimSensor sensor;
    FakeMainWindow mainWindow;
    TComms comms{nullptr, BaseResponseTimeout, 0};
    TfrmInterface iface;
};
