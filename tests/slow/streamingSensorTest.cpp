/*
 * Runs each test against a sensor that streams a full data frame at 1 and then at 5 lines per
 * second, the parameter of `streamLine`, and keeps streaming in setup mode.
 * `StreamingSensor::SetUp` starts that stream before any test body talks to the sensor. One test
 * sends twenty single-attempt identity queries. The other reads a whole configuration through
 * `TFormConfig`, which enters setup mode, asks its questions and leaves. Both count what the
 * sensor heard, so a data line taken for an answer shows as a wrong value or an extra command.
 */
#include "config/config.h"
#include "fixtures/fakeServices.h"
#include "fixtures/sensorProfiles.h"
#include "link/linkFixture.h"

// A sensor that keeps streaming while it is asked, setup mode included: its data
// lines never pass for an echo or an answer, at a slow and at a fast rate.
namespace {

// The integer parameter is the stream rate handed to `streamLine`.
class StreamingSensor : public SensorLink, public ::testing::WithParamInterface<int> {
protected:
    void SetUp() override {
        // The base fixture's set-up runs first, so the sensor and link are ready before the stream
        // starts.
        SensorLink::SetUp();
        // Without this the sensor would hold its data lines back in setup mode, and the
        // configuration read would meet no interleaved lines.
        sensor.setStreamInSetupMode(true);
        sensor.streamLine(SimSensor::frame("Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,"),
                          GetParam());
    }
};

TEST_P(StreamingSensor, TwentyOfTwentyIdentityQueriesSucceed) {
    sensor.setIdentity(Identity);
    iface.retries = 0;  // each query is a single attempt
    int succeeded = 0;
    for (int i = 0; i < 20; ++i) {
        QString identity;
        // Only an exact identity counts, so a data line read as the answer fails the comparison
        // even when the call returns `ERR_NONE`.
        if (iface.QueryUnit(identity) == ERR_NONE && identity == "12345 ORVANTA II 2.60 [A] PV=3") {
            ++succeeded;
        }
    }
    EXPECT_EQ(succeeded, 20);
    // With retries at 0, exactly 20 queries heard proves no call sent a second one.
    EXPECT_EQ(sensor.identityQueries(), 20);
}

TEST_P(StreamingSensor, FullConfigurationReadInSetupModeSucceeds) {
    const SensorProfile profile = SensorProfiles::substitutedInputs();
    sensor.setIdentity(profile.identity);
    sensor.setAnswers(profile.answers);
    iface.retries = 0;

    TFormConfig config;
    // The connection is given the profile identity without its first three characters.
    config.SetConnection(MODE_CONNECTED, QString::fromLatin1(profile.identity).mid(3));
    config.SetInterface(&iface);
    ASSERT_TRUE(config.ReadDeviceSettings());

    EXPECT_EQ(config.Report(), "NODE,DIR,SPEED,TEMP,AN1,AN2,DIG1,STATUS,CHECK");
    EXPECT_EQ(config.Units(), "-,-,KTS,C,MM,F,MM,-,-");
    ASSERT_EQ(config.GetAnalogCount(), 2);
    ASSERT_EQ(config.GetDigitalCount(), 1);
    EXPECT_EQ(config.GetAnalogInputName(1), "SoilTemp");
    EXPECT_EQ(config.GetDigitalSensorType(0), "RAIN");
    EXPECT_EQ(config.GetAnalogOption(0), "4-20MA");
    EXPECT_EQ(config.MsgMode(), "CONT");
    EXPECT_TRUE(config.IsHeatingOn());
    EXPECT_EQ(mainWindow.progressSteps, 9);
    EXPECT_FALSE(sensor.inSetupMode());
    // Entry (`%%%`, `**BBBB`), eight reads each heard once, then the double `EXIT`, so no read was
    // repeated because of the stream.
    EXPECT_EQ(sensor.heardCommands(),
              QList<QByteArray>({"%%%", "**BBBB", "REPORT", "UNITS", "SUBST", "SENSTYPE", "ANIP",
                                 "DIGCOUNT", "MSGMODE", "HEATING", "EXIT", "EXIT"}));
}

// The suffixes name the cases, for example
// `LinesPerSecond/StreamingSensor.TwentyOfTwentyIdentityQueriesSucceed/Rate5`.
INSTANTIATE_TEST_SUITE_P(LinesPerSecond, StreamingSensor, ::testing::Values(1, 5),
                         [](const auto& info) { return "Rate" + std::to_string(info.param); });

}  // namespace
