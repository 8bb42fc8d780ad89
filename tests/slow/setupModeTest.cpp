#include <QElapsedTimer>

#include "fixtures/fakeServices.h"
#include "link/linkFixture.h"

// Setup-mode paths that take two setup commands or the settle time of leaving.
namespace {

TEST_F(SensorLink, AlreadyInSetupModeSucceedsOnTheSecondSend) {
    sensor.setIdentity(Identity);
    sensor.setSetupMode(true);
    EXPECT_EQ(iface.EnterSetupMode(), ERR_NONE);
    EXPECT_EQ(sensor.heardCommands(), QList<QByteArray>({"%%%", "**AAAA", "**AAAA"}));
}

TEST_F(SensorLink, SilenceOnTheSetupCommandFails) {
    SystemDebugCapture debug;
    sensor.setIdentity(Identity);
    sensor.setUnitId("B");  // the sensor ignores "**AAAA"
    EXPECT_EQ(iface.EnterSetupMode(), ERR_COMMAND_FAILED);
    EXPECT_FALSE(sensor.inSetupMode());
    EXPECT_EQ(sensor.heardCommands(), QList<QByteArray>({"%%%", "**AAAA", "**AAAA"}));
    EXPECT_TRUE(debug.contains("Enter Setup Mode Failed: "));
    EXPECT_TRUE(debug.contains("ERR_COMMAND_FAILED"));
}

TEST_F(SensorLink, ExitSetupModeSendsExitTwiceAfterASecond) {
    sensor.setIdentity(Identity);
    sensor.setSetupMode(true);
    const auto called = std::chrono::steady_clock::now();
    EXPECT_EQ(iface.ExitSetupMode(), ERR_NONE);
    EXPECT_FALSE(sensor.inSetupMode());
    EXPECT_EQ(heardBytes(), "\rEXIT\r\rEXIT\r");
    EXPECT_GE(msBetween(called, sensor.received().front().at), 1000);
    EXPECT_EQ(sensor.heardCommands(), QList<QByteArray>({"EXIT", "EXIT"}));
}

// A cancelled set-up asks the sensor nothing more, but can still take it out of setup mode.
TEST_F(SensorLink, CancelledLayerRefusesEveryExchangeButLeavingSetupMode) {
    sensor.setIdentity(Identity);
    sensor.setSetupMode(true);
    iface.Cancel();

    EXPECT_EQ(iface.EnterSetupMode(), ERR_COMMAND_FAILED);
    QString answer;
    EXPECT_EQ(iface.SendCmdGetSingleResp("REPORT", answer), ERR_LINE_COUNT);
    EXPECT_EQ(answer, "UNDEFINED");
    QStringList lines;
    EXPECT_EQ(iface.SendCmdGetMultipleResp("SUBST", lines), ERR_NO_RESPONSE);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_EQ(heardBytes(), "");

    const auto called = std::chrono::steady_clock::now();
    EXPECT_EQ(iface.ExitSetupMode(), ERR_NONE);
    // The settle, then the exchanges' twelve bytes at 100 ms each, without the answer waits.
    EXPECT_LT(msBetween(called, std::chrono::steady_clock::now()),
              1000 + 12 * 100 + BaseResponseTimeout);
    EXPECT_EQ(heardBytes(), "\rEXIT\r\rEXIT\r");
    EXPECT_FALSE(sensor.inSetupMode());
    EXPECT_EQ(sensor.heardCommands(), QList<QByteArray>({"EXIT", "EXIT"}));
}

// A whole configuration-style session, echo on: in, questions (no data line in
// between), out, and the sensor streams again.
TEST_F(SensorLink, SessionEntersAsksAndLeaves) {
    sensor.setIdentity(Identity);
    sensor.setEcho(true);
    sensor.setValue("REPORT", "NODE,DIR,SPEED,CHECK");
    sensor.setAnswer("SUBST", {"SUBST AN1 = WIND", "SUBST DIG1 = RAIN"});

    ASSERT_EQ(iface.EnterSetupMode(), ERR_NONE);
    // In setup mode the sensor holds its data lines back.
    sensor.streamLine(SimSensor::frame("Q,045,002.31"), 4);
    QString report;
    EXPECT_EQ(iface.SendCmdGetSingleResp("REPORT", report), ERR_NONE);
    EXPECT_EQ(report, "REPORT = NODE,DIR,SPEED,CHECK");
    QStringList subst;
    EXPECT_EQ(iface.SendCmdGetMultipleResp("SUBST", subst), ERR_NONE);
    EXPECT_EQ(subst, QStringList({"SUBST AN1 = WIND", "SUBST DIG1 = RAIN"}));
    QStringList illegal;
    EXPECT_EQ(iface.SendCmdGetMultipleResp("SENSTYPE", illegal), ERR_NONE);
    EXPECT_EQ(illegal, QStringList({"ILLEGAL COMMAND LINE"}));
    EXPECT_EQ(iface.ExitSetupMode(), ERR_NONE);
    EXPECT_FALSE(sensor.inSetupMode());

    ASSERT_EQ(iface.SetRxServiceMode(RX_MODE_DATA), ERR_NONE);
    QString line;
    ASSERT_TRUE(waitUntil(
        [&] { return iface.PopRxLine(line) == ERR_NONE && line.contains('\x02'); }, 3000));
    EXPECT_EQ(TfrmInterface::ValidateChecksum(line), ERR_NONE);
}

}  // namespace
