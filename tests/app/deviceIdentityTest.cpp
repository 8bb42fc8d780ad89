/*
 * Tests TDeviceIdentity: splitting on a delimiter, validating identity strings against the
 * device-type table, the debug line for a missing version, the confirmation box, and the bare keys
 * given when there is no language table. The fixture's check turns a translated message back into
 * its key by comparing it with each translation, so cases can name keys instead of texts.
 */
#include <gtest/gtest.h>

#include "app/deviceIdentity.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinters.h"
#include "services/lang.h"

namespace {

TEST(SplitString, PiecesBetweenDelimiters) {
    // Each delimiter ends a piece and a trailing delimiter adds none: a leading delimiter gives an
    // empty first piece, doubled ones an empty piece between, and an empty text no pieces.
    struct Case {
        QString text;
        QStringList pieces;
    } cases[] = {
        {"a  b ", {"a", "", "b"}}, {"", {}},          {" ", {""}},
        {"abc", {"abc"}},          {" a", {"", "a"}}, {"a  ", {"a", ""}},
    };
    for (const Case& c : cases) {
        QStringList list;
        TDeviceIdentity::SplitString(list, c.text, ' ');
        EXPECT_EQ(list, c.pieces) << '"' << c.text.toStdString() << '"';
    }
    // SplitString appends to the list rather than replacing it.
    QStringList list{"kept"};
    TDeviceIdentity::SplitString(list, "x,y", ',');
    EXPECT_EQ(list, QStringList({"kept", "x", "y"}));
}

class DeviceIdent : public ::testing::Test {
protected:
    // The verdict and the message key it gave (empty when accepted).
    std::pair<bool, QString> check(const QString& identity) {
        QString message;
        const bool known = TDeviceIdentity::ValidateDeviceIdent(identity, message);
        for (const char* key : {"PROTOCOL_VERSION_NOT_FOUND", "DEVICE_TYPE_NOT_RECOGNISED",
                                "DEVICE_PROTOCOL_NOT_RECOGNISED"}) {
            if (message == language().Translate(key)) return {known, key};
        }
        // A message matching no key is returned whole; accepted identities are expected to leave
        // it empty.
        return {known, message};
    }
    const TLanguage& language() { return *mainWindow.language; }

    FakeMainWindow mainWindow;
};

TEST_F(DeviceIdent, EveryTypeInsideAndJustOutsideItsVersions) {
    // Versions just outside each type's list; each must fail with the protocol key while every
    // listed version passes.
    const std::pair<const char*, QList<int>> outside[] = {
        {"ORVANTA II", {1, 5}}, {"ORVANTA PRO", {1, 5}},  {"ORVANTA PRECIPITATION", {2, 5}},
        {"TALVEX", {0, 2, 9}},  {"PERIMO", {0, 2, 5, 7}},
    };
    // The table is expected to hold exactly the five types named above.
    ASSERT_EQ(TDeviceIdentity::DeviceTypes().size(), 5);
    for (const auto& [name, versions] : outside) {
        const auto type = std::find_if(
            TDeviceIdentity::DeviceTypes().begin(), TDeviceIdentity::DeviceTypes().end(),
            [&](const TDeviceIdentity::DeviceType& t) { return t.name == name; });
        ASSERT_NE(type, TDeviceIdentity::DeviceTypes().end()) << name;
        for (const int pv : type->protocolVersions) {
            // Identities take the form serial, name, firmware, bracketed field, then PV= and the
            // version.
            const QString identity = QStringLiteral("12345 %1 2.60 [A] PV=%2").arg(name).arg(pv);
            EXPECT_EQ(check(identity), std::make_pair(true, QString())) << identity.toStdString();
        }
        for (const int pv : versions) {
            const QString identity = QStringLiteral("12345 %1 2.60 [A] PV=%2").arg(name).arg(pv);
            EXPECT_EQ(check(identity),
                      std::make_pair(false, QString("DEVICE_PROTOCOL_NOT_RECOGNISED")))
                << identity.toStdString();
        }
    }
    // The list at index 3 has a gap at 2, so a type's versions need not be consecutive.
    EXPECT_EQ(TDeviceIdentity::DeviceTypes()[3].protocolVersions,
              QList<int>({1, 3, 4, 5, 6, 7, 8}));
}

TEST_F(DeviceIdent, Cases) {
    // PV=03 is read as 3, while PV=abc and an empty PV= are refused. Type names must match case
    // exactly. A text with no PV= piece is reported as missing the version even when its type is
    // known.
    struct Case {
        QString identity;
        bool known;
        QString key;
    } cases[] = {
        // First in table order wins, wherever it stands in the text.
        {"PERIMO TALVEX PV=5", true, ""},
        {"ORVANTA PRECIPITATION ORVANTA II PV=2", true, ""},
        {"12345 ORVANTA II 2.60 [A] PV=abc", false, "DEVICE_PROTOCOL_NOT_RECOGNISED"},
        {"12345 ORVANTA II 2.60 [A] PV=", false, "DEVICE_PROTOCOL_NOT_RECOGNISED"},
        {"12345 ORVANTA II 2.60 [A] PV=03", true, ""},
        {"12345 ORVANTA II 2.60 [A]", false, "PROTOCOL_VERSION_NOT_FOUND"},
        {"UNKNOWN_DEVICE", false, "PROTOCOL_VERSION_NOT_FOUND"},
        {"", false, "PROTOCOL_VERSION_NOT_FOUND"},
        {"12345 WINDMASTER 2.60 [A] PV=3", false, "DEVICE_TYPE_NOT_RECOGNISED"},
        {"12345 orvanta ii 2.60 [A] PV=3", false, "DEVICE_TYPE_NOT_RECOGNISED"},
        // The first piece holding "PV=" gives the version.
        {"ORVANTA II PV=3 PV=9", true, ""},
        // Built from a parameter-definition file.
        {"ID:0000 \"ORVANTA II\" 0.00 [-] PV=2 HEATING=1", true, ""},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(check(c.identity), std::make_pair(c.known, c.key)) << c.identity.toStdString();
    }
}

TEST_F(DeviceIdent, NoProtocolVersionIsReportedOnTheSystemDebugOutput) {
    // Collects system debug lines while it lives: only the failing call adds one, the accepted
    // identity none.
    SystemDebugCapture debug;
    QString message;
    TDeviceIdentity::ValidateDeviceIdent("UNKNOWN_DEVICE", message);
    EXPECT_EQ(debug.lines(), QStringList{"ValidateDeviceIdent Error  - no protocol found"});
    TDeviceIdentity::ValidateDeviceIdent("ORVANTA II PV=3", message);
    EXPECT_EQ(debug.lines().size(), 1);
}

TEST_F(DeviceIdent, UnknownSensorAsksOnceWithTheMessageAndTheAdvice) {
    MessageServiceGuard boxes;
    // The queued true answers the first box; the second failing identity gets false; a valid
    // identity returns true without a box.
    boxes->answers = {true};
    EXPECT_TRUE(TDeviceIdentity::ConfirmDeviceIdent("UNKNOWN_DEVICE"));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, "Warning");
    // The box text is the failure message followed directly by the advice.
    EXPECT_EQ(boxes->shown[0].text, language().Translate("PROTOCOL_VERSION_NOT_FOUND") +
                                        language().Translate("YOU_MAY_NEED_TO"));

    boxes->shown.clear();
    EXPECT_FALSE(TDeviceIdentity::ConfirmDeviceIdent("12345 ORVANTA PRO 2.60 [A] PV=5"));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].text, language().Translate("DEVICE_PROTOCOL_NOT_RECOGNISED") +
                                        language().Translate("YOU_MAY_NEED_TO"));

    boxes->shown.clear();
    EXPECT_TRUE(TDeviceIdentity::ConfirmDeviceIdent("12345 ORVANTA PRO 2.60 [A] PV=3"));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST(DeviceIdentNoTable, MessageIsTheKey) {
    QString message;
    // Without a language table the message stays the bare key, and QuestionText appends the advice
    // key with nothing between.
    EXPECT_FALSE(TDeviceIdentity::ValidateDeviceIdent("TALVEX PV=2", message, nullptr));
    EXPECT_EQ(message, "DEVICE_PROTOCOL_NOT_RECOGNISED");
    EXPECT_EQ(TDeviceIdentity::QuestionText(message, nullptr),
              "DEVICE_PROTOCOL_NOT_RECOGNISEDYOU_MAY_NEED_TO");
}

}  // namespace
