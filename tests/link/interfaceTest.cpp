/*
 * Tests TfrmInterface, the layer over TComms that queries a sensor's identity, extracts its unit
 * id and enters setup mode, using the SensorLink fixture's simulated sensor. It checks the default
 * state and failure without a channel. It also covers identity parsing and retry counts, the bytes
 * sent when entering setup mode, and which unit ids may be sent.
 */
#include <limits>

#include "fixtures/fakeServices.h"
#include "linkFixture.h"

namespace {

// retries starts at 2 whether or not a main window exists; FormMain must be null again once the
// fake window is destroyed, so the second form is built without one.
TEST(InterfaceSetup, RetriesPresetWithAndWithoutMainWindow) {
    {
        FakeMainWindow mainWindow;
        TfrmInterface iface;
        EXPECT_EQ(iface.retries, 2);
        EXPECT_EQ(iface.comms, nullptr);
        EXPECT_TRUE(iface.unitId.isEmpty());
        EXPECT_EQ(iface.objectName(), "frmInterface");
    }
    ASSERT_EQ(FormMain, nullptr);
    TfrmInterface alone;
    EXPECT_EQ(alone.retries, 2);
}

// Without a channel each call reports ERR_RX_SERVICE_NOT_STARTED, the count is zeroed and the
// single response becomes UNDEFINED; QueryUnit with no retries ends as ERR_QUERY_FAILED.
TEST(InterfaceSetup, WithoutChannelEveryOperationFailsQuietly) {
    TfrmInterface iface;
    int count = 5;
    QString text = "old";
    QStringList lines;
    EXPECT_EQ(iface.GetRxLineCount(count), ERR_RX_SERVICE_NOT_STARTED);
    EXPECT_EQ(count, 0);
    EXPECT_EQ(iface.PopRxLine(text), ERR_RX_SERVICE_NOT_STARTED);
    EXPECT_EQ(iface.SetRxServiceMode(RX_MODE_COMMAND), ERR_RX_SERVICE_NOT_STARTED);
    EXPECT_EQ(iface.SendCmdGetMultipleResp("SUBST", lines), ERR_RX_SERVICE_NOT_STARTED);
    EXPECT_EQ(iface.SendCmdGetSingleResp("REPORT", text), ERR_RX_SERVICE_NOT_STARTED);
    EXPECT_EQ(text, "UNDEFINED");
    iface.retries = 0;
    EXPECT_EQ(iface.QueryUnit(text), ERR_QUERY_FAILED);
}

// ExtractUnitId takes the text from the first '[' to the first ']', succeeding even when that text
// is empty or the ']' comes first, and leaves the output untouched when either bracket is missing.
TEST(ExtractUnitId, TextBetweenFirstBrackets) {
    struct Case {
        QString identity;
        bool found;
        QString id;
    } cases[] = {
        {"12345 ORVANTA II 2.60 [A] PV=3", true, "A"},
        {"x [ABCD] [E]", true, "ABCD"},
        {"x [] y", true, ""},
        {"x ] y [A]", true, ""},  // first "]" before first "["
        {"no brackets", false, "kept"},
        {"only [open", false, "kept"},
        {"only close]", false, "kept"},
    };
    TfrmInterface iface;
    for (const Case& c : cases) {
        QString id = "kept";
        EXPECT_EQ(iface.ExtractUnitId(c.identity, id), c.found) << c.identity.toStdString();
        EXPECT_EQ(id, c.id) << c.identity.toStdString();
    }
}

class QueryUnitEcho : public SensorLink, public ::testing::WithParamInterface<bool> {};

TEST_P(QueryUnitEcho, IdentityWithoutIdAndUnitId) {
    SystemDebugCapture debug;
    sensor.setIdentity(Identity);
    sensor.setEcho(GetParam());
    QString identity;
    // Either echo setting yields the full identity in one query, with the bracketed A stored as
    // unitId.
    EXPECT_EQ(iface.QueryUnit(identity), ERR_NONE);
    EXPECT_EQ(identity, "12345 ORVANTA II 2.60 [A] PV=3");
    EXPECT_EQ(iface.unitId, "A");
    EXPECT_EQ(sensor.identityQueries(), 1);
    // Sent without a carriage return.
    EXPECT_EQ(heardBytes(), "\r%%%");
    EXPECT_TRUE(debug.contains("Retry Sending: %%%..."));
    EXPECT_TRUE(debug.contains(QStringLiteral("Retry Response: ") + Identity + "..."));
    EXPECT_TRUE(debug.contains(QStringLiteral("Query Unit Successful: ") + Identity));
}

INSTANTIATE_TEST_SUITE_P(Echo, QueryUnitEcho, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

// A sensor that echoes the query on the answer's own line: the identity is the
// text from "ID:" on, without the "ID:".
TEST_F(SensorLink, EchoedQueryBeforeIdIsNotPartOfTheIdentity) {
    // The answer line starts with the echoed query; everything up to and including ID: is cut off,
    // and the old unitId Z is replaced by A.
    sensor.setIdentity("%%%ID:1234 \"ORVANTA II\" 2.10 [A] PV=3 HEATING=1");
    iface.unitId = "Z";
    QString identity;
    EXPECT_EQ(iface.QueryUnit(identity), ERR_NONE);
    EXPECT_EQ(identity, "1234 \"ORVANTA II\" 2.10 [A] PV=3 HEATING=1");
    EXPECT_EQ(iface.unitId, "A");
}

TEST_F(SensorLink, QueryUnitWithoutIdFailsAfterEveryRetry) {
    SystemDebugCapture debug;
    sensor.setIdentity("12345 ORVANTA II 2.60 [A] PV=3");
    iface.unitId = "Z";
    QString identity = "old";
    // An answer without ID: counts as a failed try: with retries at 2 the sensor is asked 3 times,
    // and neither identity nor unitId changes.
    EXPECT_EQ(iface.QueryUnit(identity), ERR_QUERY_FAILED);
    EXPECT_EQ(sensor.identityQueries(), iface.retries + 1);
    EXPECT_EQ(iface.retries, 2);
    EXPECT_EQ(identity, "old");
    EXPECT_EQ(iface.unitId, "Z");
    EXPECT_TRUE(debug.contains("Query Unit Failed: 12345 ORVANTA II 2.60 [A] PV=3"));
    EXPECT_TRUE(debug.contains("ERR_QUERY_FAILED"));
}

TEST_F(SensorLink, RetriesFollowTheCountAndANegativeCountStillQueriesOnce) {
    sensor.setIdentity("no id here");
    // Zero and a negative count both mean a single query.
    for (const int retries : {0, -3}) {
        sensor.clearHeardCommands();
        iface.retries = retries;
        QString identity;
        EXPECT_EQ(iface.QueryUnit(identity), ERR_QUERY_FAILED);
        EXPECT_EQ(sensor.identityQueries(), 1) << retries;
    }
}

TEST_F(SensorLink, LargestStoredRetryCountStillQueries) {
    sensor.setIdentity(Identity);
    // The largest int retry count must not overflow the try count; a good first answer still ends
    // after one query.
    iface.retries = std::numeric_limits<std::int32_t>::max();
    QString identity;
    EXPECT_EQ(iface.QueryUnit(identity), ERR_NONE);
    EXPECT_EQ(sensor.identityQueries(), 1);
}

TEST_F(SensorLink, QueryUnitWithIdButNoBracketsFails) {
    sensor.setIdentity("ID:12345 ORVANTA II 2.60 PV=3");
    QString identity;
    // Text holding ID: ends the retries even though no unit id can be extracted, so unitId stays
    // empty.
    EXPECT_EQ(iface.QueryUnit(identity), ERR_QUERY_FAILED);
    EXPECT_EQ(sensor.identityQueries(), 1);  // the answer held "ID:": no retry
    EXPECT_TRUE(iface.unitId.isEmpty());
}

TEST_F(SensorLink, SendCmdWithRetriesStopsAtTheExpectedText) {
    sensor.setIdentity(Identity);
    sensor.setSetupMode(true);
    sensor.setValue("R", "1");
    QString response;
    // The first call matches on its first try; the second, allowed 1 retry, never sees R = 2 and
    // sends twice, so 3 R commands are heard in all.
    EXPECT_TRUE(iface.SendCmdWithRetries("R", "R = 1", response, 2, true));
    EXPECT_EQ(response, "R = 1");
    EXPECT_FALSE(iface.SendCmdWithRetries("R", "R = 2", response, 1, true));
    EXPECT_EQ(sensor.heardCommands(), QList<QByteArray>({"R", "R", "R"}));
}

class EnterSetupModeEcho : public SensorLink, public ::testing::WithParamInterface<bool> {};

TEST_P(EnterSetupModeEcho, SendsTheIdFourTimesThenLineFeedAndCarriageReturn) {
    SystemDebugCapture debug;
    sensor.setIdentity(Identity);
    sensor.setEcho(GetParam());
    // The identity query comes first, then the setup command: two stars, the unit id A four times,
    // then LF and CR.
    EXPECT_EQ(iface.EnterSetupMode(), ERR_NONE);
    EXPECT_TRUE(sensor.inSetupMode());
    EXPECT_EQ(heardBytes(),
              "\r%%%"
              "\r**AAAA\n\r");
    EXPECT_TRUE(debug.contains("Enter Setup Mode Successful: "));
}

INSTANTIATE_TEST_SUITE_P(Echo, EnterSetupModeEcho, ::testing::Values(false, true),
                         [](const auto& info) { return info.param ? "On" : "Off"; });

class SetupModeAnswerCase : public SensorLink, public ::testing::WithParamInterface<const char*> {};

TEST_P(SetupModeAnswerCase, AcceptedInAnyLetterCase) {
    sensor.setIdentity(Identity);
    // The sensor's setup mode reply is matched regardless of letter case.
    sensor.setSetupModeAnswer(GetParam());
    EXPECT_EQ(iface.EnterSetupMode(), ERR_NONE);
    EXPECT_EQ(sensor.heardCommands(), QList<QByteArray>({"%%%", "**AAAA"}));
}

INSTANTIATE_TEST_SUITE_P(Answers, SetupModeAnswerCase,
                         ::testing::Values("setup mode", "Setup Mode"),
                         [](const auto& info) { return info.index == 0 ? "Lower" : "Mixed"; });

TEST_F(SensorLink, SilentSensorFailsAtTheIdentityQuery) {
    SystemDebugCapture debug;
    sensor.setIdentity(Identity);
    sensor.setSilent(true);
    iface.retries = 0;
    // With no answer to the identity query the setup command is never sent, so only the query is
    // heard.
    EXPECT_EQ(iface.EnterSetupMode(), ERR_COMMAND_FAILED);
    EXPECT_TRUE(debug.contains("Enter Setup Mode QueryUnit Failed: "));
    EXPECT_EQ(heardBytes(), "\r%%%");
}

TEST_F(SensorLink, UnitIdUnfitForTheSetupCommandIsNotSent) {
    // Each identity yields an unfit unit id, either empty, five letters long, or empty because ']'
    // comes first, so only the query is sent and the sensor stays out of setup mode.
    for (const QByteArray identity : {"ID:1 ORVANTA II [] PV=3", "ID:1 ORVANTA II [ABCDE] PV=3",
                                      "ID:1 ORVANTA II ] [A] PV=3"}) {
        sensor.clearReceived();
        sensor.clearHeardCommands();
        sensor.setIdentity(identity);
        sensor.setUnitId("A");
        EXPECT_EQ(iface.EnterSetupMode(), ERR_COMMAND_FAILED) << identity.constData();
        EXPECT_EQ(sensor.heardCommands(), QList<QByteArray>({"%%%"})) << identity.constData();
        EXPECT_FALSE(sensor.inSetupMode());
    }
}

// Valid ids are one to four characters; a CR or the Latin-1 byte 0xB0 makes an id invalid.
TEST(UnitIdCheck, OneToFourPrintableCharacters) {
    EXPECT_TRUE(TfrmInterface::IsValidUnitId("A"));
    EXPECT_TRUE(TfrmInterface::IsValidUnitId("AB9~"));
    EXPECT_FALSE(TfrmInterface::IsValidUnitId(""));
    EXPECT_FALSE(TfrmInterface::IsValidUnitId("ABCDE"));
    EXPECT_FALSE(TfrmInterface::IsValidUnitId("A\r"));
    EXPECT_FALSE(TfrmInterface::IsValidUnitId(QString::fromLatin1("\xB0")));
}

}  // namespace
