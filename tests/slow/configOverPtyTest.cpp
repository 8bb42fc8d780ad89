#include <gtest/gtest.h>

#include "config/config.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/comms.h"
#include "link/interface.h"

namespace {

// One whole configuration read over a real line at the program's default
// timings (1000 ms response time-out, 100 ms between characters): the sensor
// ends up streaming again.
TEST(ConfigOverPty, ReadAtDefaultTimingsLeavesTheSensorStreaming) {
    PortsFolder ports;
    SimSensor sensor;
    ASSERT_TRUE(sensor.publish(ports.path(), 1));
    const SensorProfile profile = SensorProfiles::presetWind();
    sensor.setIdentity(profile.identity);
    sensor.setAnswers(profile.answers);
    sensor.streamLine(SimSensor::frame("Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,"), 2);

    FakeMainWindow mainWindow;
    TComms comms(nullptr, 1000, 100);
    PortParams params{9, 0, 0, 8, 0, 0};
    ASSERT_EQ(comms.Init(0, &params, 0), ERR_NONE);
    TfrmInterface iface;
    iface.SetComms(&comms);
    ASSERT_EQ(iface.StartRxService(nullptr), ERR_NONE);
    ASSERT_EQ(iface.SetRxServiceMode(RX_MODE_COMMAND), ERR_NONE);

    TFormConfig config;
    config.SetConnection(MODE_CONNECTED, QString::fromLatin1(profile.identity).mid(3));
    config.SetInterface(&iface);
    ASSERT_TRUE(config.ReadDeviceSettings());

    QStringList fields;
    config.GetReportFields(fields);
    EXPECT_EQ(fields, QStringList({"NODE", "DIR", "SPEED", "PRESS", "RH", "TEMP", "DEWPOINT",
                                   "VOLT", "STATUS", "CHECK"}));
    EXPECT_FALSE(config.IsPollMode());
    EXPECT_FALSE(sensor.inSetupMode());
    EXPECT_GE(mainWindow.progressSteps, 3);

    // Data lines flow again once the program listens for them.
    ASSERT_EQ(iface.SetRxServiceMode(RX_MODE_DATA), ERR_NONE);
    QString line;
    EXPECT_TRUE(waitUntil(
        [&] { return iface.PopRxLine(line) == ERR_NONE && TfrmInterface::ValidateChecksum(line) == ERR_NONE; },
        5000));
}

}  // namespace
