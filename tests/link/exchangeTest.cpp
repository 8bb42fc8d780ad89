/*
 * Exercises TComms command and answer exchanges against a simulated sensor behind a fake serial
 * port, through the SensorLink fixture's comms and iface objects. The tests check return codes,
 * the cleaned response text and the bytes the sensor heard. They also check the debug log lines
 * that report how many lines arrived against how many were expected. Echo handling is run both
 * ways through a bool parameter. The later tests cover flushing, framed data lines streamed during
 * exchanges, and the pacing of characters and waits at default timings.
 */
#include <QElapsedTimer>
#include <QTimer>

#include "fixtures/fakeServices.h"
#include "link/comPortUtils.h"
#include "linkFixture.h"

namespace {

// Each case traces CleanResponse: control bytes, tab, DEL and byte 0xB0 vanish, a character above
// 0xFF is judged by its low byte, and only blanks at the ends are trimmed, so a blank-only input
// ends empty.
TEST(CleanResponse, KeepsPrintableLowBytesAndTrimsBlanks) {
    struct Case {
        QString in;
        QString out;
    } cases[] = {
        {QStringLiteral("\nREPORT = NODE,DIR \r"), QStringLiteral("REPORT = NODE,DIR")},
        {QStringLiteral("  two  blanks  "), QStringLiteral("two  blanks")},
        {QStringLiteral("\x02Q,1\x03"
                        "4C"),
         QStringLiteral("Q,14C")},
        {QStringLiteral("a\tb"), QStringLiteral("ab")},
        {QString::fromLatin1("25\xB0"
                             "C\x7F"),
         QStringLiteral("25C")},
        {QStringLiteral("x") + QChar(0x0141), QStringLiteral("xA")},  // low byte 0x41
        {QStringLiteral(" \t "), QString()},
    };
    for (const Case& c : cases) {
        QString text = c.in;
        TComms::CleanResponse(text);
        EXPECT_EQ(text, c.out) << c.in.toStdString();
    }
}

// With no service pointer both exchanges fail before sending anything; the single-line form
// overwrites its output with UNDEFINED while the list form leaves earlier entries untouched.
TEST(ExchangesWithoutService, ReturnFourAndLeaveUndefined) {
    TComms comms(nullptr, 0, 0);
    QString response = "old";
    EXPECT_EQ(comms.SendCmdGetSingleResp("REPORT", response, true), ERR_RX_SERVICE_NOT_STARTED);
    EXPECT_EQ(response, "UNDEFINED");
    QStringList lines{"kept"};
    EXPECT_EQ(comms.SendCmdGetMultipleResp("SUBST", lines), ERR_RX_SERVICE_NOT_STARTED);
    EXPECT_EQ(lines, QStringList{"kept"});
}

class SetupModeExchange : public SensorLink, public ::testing::WithParamInterface<bool> {
protected:
    // The parameter switches the sensor's echo; SUBST answers with one entry that has a trailing
    // blank and BLANK with a blank-only line, so cleaning and the empty result can be checked.
    void SetUp() override {
        SensorLink::SetUp();
        sensor.setIdentity(Identity);
        sensor.setSetupMode(true);
        sensor.setEcho(GetParam());
        sensor.setValue("REPORT", "NODE,DIR,SPEED");
        sensor.setAnswer("SUBST", {"SUBST AN1 = WIND", "SUBST AN2 = ", "SUBST DIG1 = RAIN"});
        sensor.setAnswer("BLANK", {"   "});
    }
};

TEST_P(SetupModeExchange, SingleLineTakesTheAnswerAfterTheEcho) {
    SystemDebugCapture debug;
    QString response;
    EXPECT_EQ(comms.SendCmdGetSingleResp("REPORT", response, true), ERR_NONE);
    EXPECT_EQ(response, "REPORT = NODE,DIR,SPEED");
    EXPECT_EQ(comms.echoExpected, GetParam());
    EXPECT_TRUE(debug.contains("Sending: REPORT"));
    // With echo on two lines are awaited, the echoed command and the answer; with echo off only
    // the answer, so the log reads 2 of 2 or 1 of 1.
    EXPECT_TRUE(
        debug.contains(GetParam() ? "Got 2 lines, expected 2." : "Got 1 lines, expected 1."));
    // A lone CR goes out before the command and another ends it; the same single CR is all Flush
    // sends in FlushDropsWaitingAndPartialLines.
    EXPECT_EQ(heardBytes(), "\rREPORT\r");
}

TEST_P(SetupModeExchange, SingleLineAnswersUnknownCommandsAsIllegal) {
    QString response;
    // An unknown command is still a successful exchange; the sensor's refusal text simply becomes
    // the response.
    EXPECT_EQ(comms.SendCmdGetSingleResp("XY", response, true), ERR_NONE);
    EXPECT_EQ(response, "ILLEGAL COMMAND LINE");
}

TEST_P(SetupModeExchange, MultipleLinesAreAppendedCleanWithoutTheEcho) {
    QStringList lines{"earlier"};
    EXPECT_EQ(comms.SendCmdGetMultipleResp("SUBST", lines), ERR_NONE);
    EXPECT_EQ(comms.echoExpected, GetParam());
    // New lines are appended after existing ones, the echoed command is not among them, and the
    // trailing blank of SUBST AN2 is trimmed.
    EXPECT_EQ(lines,
              QStringList({"earlier", "SUBST AN1 = WIND", "SUBST AN2 =", "SUBST DIG1 = RAIN"}));
    EXPECT_EQ(heardBytes(), "\rSUBST\r");
}

TEST_P(SetupModeExchange, MultipleLinesWithOnlyBlankAnswerGiveNoResponse) {
    QStringList lines;
    // A blank-only answer cleans to nothing, so no line is added and the result is ERR_NO_RESPONSE
    // rather than success.
    EXPECT_EQ(comms.SendCmdGetMultipleResp("BLANK", lines), ERR_NO_RESPONSE);
    EXPECT_TRUE(lines.isEmpty());
}

INSTANTIATE_TEST_SUITE_P(Echo, SetupModeExchange, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// "*" and the identity query never count an echo: the first line is the answer.
TEST_F(SensorLink, StarCommandExpectsOneLineEvenWithEcho) {
    SystemDebugCapture debug;
    sensor.setIdentity(Identity);
    sensor.setSetupMode(true);
    sensor.setEcho(true);
    QString response;
    // Even with echo on, the count expects one line and echoExpected stays false, so the echoed
    // star itself comes back as the response.
    EXPECT_EQ(comms.SendCmdGetSingleResp("*", response, true), ERR_NONE);
    EXPECT_FALSE(comms.echoExpected);
    // The echo and the answer may both be in by the first count.
    const QStringList counts = debug.lines().filter("Got ");
    ASSERT_EQ(counts.size(), 1);
    EXPECT_TRUE(counts.front().endsWith(", expected 1.")) << counts.front().toStdString();
    EXPECT_EQ(response, "*");
}

TEST_F(SensorLink, SilentSensorGivesLineCountAndNoResponse) {
    sensor.setIdentity(Identity);
    sensor.setSilent(true);
    QString response = "old";
    // A silent sensor fails differently per form: the single-line exchange reports a short line
    // count and writes UNDEFINED, the list form gives ERR_NO_RESPONSE and an empty list.
    EXPECT_EQ(comms.SendCmdGetSingleResp("X", response, true), ERR_LINE_COUNT);
    EXPECT_EQ(response, "UNDEFINED");
    QStringList lines;
    EXPECT_EQ(comms.SendCmdGetMultipleResp("Y", lines), ERR_NO_RESPONSE);
    EXPECT_TRUE(lines.isEmpty());
}

TEST_F(SensorLink, SlowAnswerWithinTheResponseWaitIsTaken) {
    sensor.setSetupMode(true);
    sensor.setIdentity(Identity);
    sensor.setValue("UNITS", "-,MS");
    // A delay of 250 on the answer still falls inside the response wait, so the exchange succeeds
    // with the late answer.
    sensor.setAnswerDelay(250);
    QString response;
    EXPECT_EQ(comms.SendCmdGetSingleResp("UNITS", response, true), ERR_NONE);
    EXPECT_EQ(response, "UNITS = -,MS");
}

TEST_F(SensorLink, DataModeRefusesEveryExchangeAndSendsNothing) {
    sensor.setIdentity(Identity);
    // Once the service is in data mode every exchange, on TComms and on the interface alike, is
    // refused, and the sensor hears no byte at all.
    ASSERT_EQ(comms.SetRxServiceMode(RX_MODE_DATA), ERR_NONE);
    QString response = "old";
    QStringList lines;
    EXPECT_EQ(comms.SendCmdGetSingleResp("REPORT", response, true), ERR_INCORRECT_RX_SERVICE_MODE);
    EXPECT_EQ(response, "UNDEFINED");
    EXPECT_EQ(comms.SendCmdGetMultipleResp("SUBST", lines), ERR_INCORRECT_RX_SERVICE_MODE);
    EXPECT_EQ(iface.SendCmdGetSingleResp("REPORT", response), ERR_INCORRECT_RX_SERVICE_MODE);
    EXPECT_EQ(iface.SendCmdGetMultipleResp("SUBST", lines), ERR_INCORRECT_RX_SERVICE_MODE);
    QString identity;
    EXPECT_EQ(iface.QueryUnit(identity), ERR_QUERY_FAILED);
    EXPECT_EQ(iface.EnterSetupMode(), ERR_COMMAND_FAILED);
    EXPECT_TRUE(lines.isEmpty());
    EXPECT_TRUE(heardBytes().isEmpty());
}

TEST_F(SensorLink, FlushDropsWaitingAndPartialLines) {
    sensor.send("one\rtwo\rthree\rpart");
    // Waiting for a partial line ensures Flush must drop the three complete lines and the
    // unfinished one as well.
    ASSERT_TRUE(waitUntil([&] { return comms.PartialLine(); }, 2000));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(comms.Flush(), ERR_NONE);
    EXPECT_LT(timer.elapsed(), 1000);  // one busy step, one quiet step
    int count = -1;
    // GetRxLineCount writes through its argument; starting at -1 shows the call really set zero.
    comms.GetRxLineCount(count);
    EXPECT_EQ(count, 0);
    EXPECT_FALSE(comms.PartialLine());
    sensor.send("next\r");
    // Reception goes on after the flush: a fresh line is queued and popped whole, with none of the
    // dropped partial text in front.
    ASSERT_TRUE(waitUntil([&] { return comms.GetRxLineCount(count) == 0 && count == 1; }, 2000));
    QString line;
    comms.PopRxLine(line);
    EXPECT_EQ(line, "next");
    EXPECT_EQ(heardBytes(), "\r");
}

// Text lines that never stop: the flush gives up at its limit.
TEST_F(SensorLink, FlushEndsOnASensorThatNeverGoesQuiet) {
    // Waiting for five queued lines makes sure Flush starts while input is still pending and more
    // keeps coming.
    sensor.streamLine("chatter\r\n", 20);
    ASSERT_TRUE(waitUntil([&] { return queuedLines() >= 5; }, 3000));
    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(comms.Flush(), ERR_NONE);
    // Flush keeps going while lines arrive, so it runs at least FlushLimitMs; the upper bound
    // allows 2000 ms of slack.
    EXPECT_GE(timer.elapsed(), TComms::FlushLimitMs);
    EXPECT_LT(timer.elapsed(), TComms::FlushLimitMs + 2000);
    EXPECT_LE(queuedLines(), 3);  // emptied at every step
}

// Data lines are no answers: they neither hold the flush nor count as an echo
// or an answer line, however densely they come.
TEST_F(SensorLink, DataLinesStreamedDuringExchangesAreSetAside) {
    SystemDebugCapture debug;
    sensor.setIdentity(Identity);
    sensor.setSetupMode(true);
    // In setup mode the sensor still streams framed data lines, which the flush and the exchanges
    // below must look past.
    sensor.setStreamInSetupMode(true);
    sensor.setValue("REPORT", "NODE,DIR,SPEED");
    sensor.setAnswer("SUBST", {"SUBST AN1 = WIND", "SUBST DIG1 = RAIN"});
    sensor.streamLine(SimSensor::frame("Q,045,002.31"), 20);
    ASSERT_TRUE(waitUntil([&] { return queuedLines() >= 3; }, 3000));

    QElapsedTimer timer;
    timer.start();
    EXPECT_EQ(comms.Flush(), ERR_NONE);
    // Data lines do not keep the flush busy, so it ends well before its limit.
    EXPECT_LT(timer.elapsed(), 1000);

    QString response;
    EXPECT_EQ(comms.SendCmdGetSingleResp("REPORT", response, true), ERR_NONE);
    EXPECT_EQ(response, "REPORT = NODE,DIR,SPEED");
    EXPECT_FALSE(comms.echoExpected);
    // A 1 of 1 count and echoExpected false show the streamed lines were counted neither as echo
    // nor as answer.
    EXPECT_TRUE(debug.contains("Got 1 lines, expected 1."));
    QStringList lines;
    EXPECT_EQ(comms.SendCmdGetMultipleResp("SUBST", lines), ERR_NONE);
    EXPECT_EQ(lines, QStringList({"SUBST AN1 = WIND", "SUBST DIG1 = RAIN"}));
    EXPECT_FALSE(comms.echoExpected);
}

// At the default timings (1000 ms, 100 ms): paced characters, the whole response
// wait, and the program's timers served all along.
TEST(ExchangePacing, SilentSensorAtDefaultTimings) {
    PortsFolder ports;
    SimSensor sensor;
    ASSERT_TRUE(sensor.publish(ports.path(), 1));
    // Default timings; the asserted responseWait of 1043 and interCharDelay of 200 are what TComms
    // derives from these arguments.
    TComms comms(nullptr, 1000, 100);
    PortParams params{9, 0, 0, 8, 0, 0};
    ASSERT_EQ(comms.Init(0, &params, 0), ERR_NONE);
    ASSERT_EQ(comms.StartRxService(nullptr), ERR_NONE);
    ASSERT_EQ(comms.SetRxServiceMode(RX_MODE_COMMAND), ERR_NONE);
    ASSERT_EQ(comms.responseWait, 1043);
    ASSERT_EQ(comms.interCharDelay, 200);

    int ticks = 0;
    QTimer timer;
    QObject::connect(&timer, &QTimer::timeout, [&] { ++ticks; });
    // A 50 ms timer counts event loop turns during the blocking exchange; over a wait of more than
    // a second, at least 10 ticks show the loop was served.
    timer.start(50);
    QString response = "old";
    EXPECT_EQ(comms.SendCmdGetSingleResp("X", response, true), ERR_LINE_COUNT);
    const auto returned = std::chrono::steady_clock::now();
    timer.stop();
    EXPECT_EQ(response, "UNDEFINED");
    EXPECT_GE(ticks, 10) << "timers stood still during the wait";

    const auto bytes = sensor.received();
    // The sensor hears CR, X, CR; each gap is checked against the 200 ms pacing with 50 ms slack
    // for scheduling.
    ASSERT_EQ(sensor.receivedBytes(), "\rX\r");
    // Arrival times carry the sensor thread's scheduling delay on a loaded machine.
    for (size_t i = 1; i < bytes.size(); ++i) {
        EXPECT_GE(
            std::chrono::duration_cast<std::chrono::milliseconds>(bytes[i].at - bytes[i - 1].at)
                .count(),
            150);
    }
    // After the last CR: its own pacing, then about the response wait.
    const auto waited =
        std::chrono::duration_cast<std::chrono::milliseconds>(returned - bytes.back().at).count();
    // After the last CR the call waits its own 200 ms pacing plus the 1043 ms response wait; 100
    // ms less and up to 1500 ms more are allowed.
    EXPECT_GE(waited, 1043 + 200 - 100);
    EXPECT_LT(waited, 1043 + 200 + 1500);
}

}  // namespace
