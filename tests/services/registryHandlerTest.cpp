/*
 * Tests TRegistryHandler, which keeps numbers and texts in a per-user key-value store. The fixture
 * points XDG_CONFIG_HOME at a temporary folder, so KeyValueStore::userStorePath resolves inside
 * it, and restores the old value afterwards. ReadDword and ReadString take a preset by reference.
 * When the key is missing or unreadable, they store the preset, leave it unchanged and log
 * NotFound; otherwise they overwrite it with the stored value. `stored()` opens a second store on
 * the same path, so each test checks what was really persisted rather than what the handler holds.
 * `debug` captures log lines and `boxes` records message boxes.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "fixtures/fakeServices.h"
#include "platform/keyValueStore.h"
#include "services/reghandler.h"

namespace {

const QString NotFound = QStringLiteral("Did not find registry entry, initialising...");

// Each test gets its own empty config home.
class RegistryHandler : public ::testing::Test {
protected:
    void SetUp() override {
        // Saved before the override so TearDown can put it back for later tests.
        previousHome = qgetenv("XDG_CONFIG_HOME");
        qputenv("XDG_CONFIG_HOME", home.path().toLocal8Bit());
    }
    void TearDown() override { qputenv("XDG_CONFIG_HOME", previousHome); }

    // A separate store on the same path, opened after the handler wrote, shows what reached disk.
    KeyValueStore stored() {
        KeyValueStore store(KeyValueStore::userStorePath());
        store.open();
        return store;
    }

    QTemporaryDir home;
    QByteArray previousHome;
    MessageServiceGuard boxes;
    SystemDebugCapture debug;
};

TEST_F(RegistryHandler, MissingNumberIsCreatedWithThePreset) {
    TRegistryHandler registry;
    std::int32_t retries = 2;
    registry.ReadDword(QStringLiteral("txRetries"), retries);
    EXPECT_EQ(retries, 2);
    EXPECT_EQ(stored().readNumber(QStringLiteral("txRetries")), 2);
    // The expected log is an empty line followed by the NotFound message, in that order.
    EXPECT_EQ(debug.lines(), QStringList({QString(), NotFound}));

    // Now stored: another preset does not win, and nothing is initialised.
    std::int32_t again = 7;
    // The preset 7 is replaced by the stored 2, and NotFound is not logged a second time.
    registry.ReadDword(QStringLiteral("txRetries"), again);
    EXPECT_EQ(again, 2);
    EXPECT_EQ(debug.lines().count(NotFound), 1);
}

TEST_F(RegistryHandler, TextsReadBackByteForByte) {
    TRegistryHandler registry;
    QString units = QStringLiteral("-, MS, MS, HPA, %, C, C");
    registry.ReadString(QStringLiteral("reportUnitsDef"), units);
    QString readBack = QStringLiteral("other preset");
    registry.ReadString(QStringLiteral("reportUnitsDef"), readBack);
    EXPECT_EQ(readBack, QStringLiteral("-, MS, MS, HPA, %, C, C"));

    registry.WriteString(QStringLiteral("report"),
                         QStringLiteral("NODE,DIR,SPEED,PRESS,RH,TEMP,DEWPOINT,VOLT,STATUS,CHECK"));
    // The second write replaces the longer text and logs an update of the existing entry.
    registry.WriteString(QStringLiteral("report"), QStringLiteral("NODE,DIR"));
    QString report;
    registry.ReadString(QStringLiteral("report"), report);
    EXPECT_EQ(report, QStringLiteral("NODE,DIR"));
    EXPECT_TRUE(debug.contains(QStringLiteral("Updating registry entry: report")));
}

TEST_F(RegistryHandler, TextEndsAtItsFirstNul) {
    ASSERT_TRUE(
        stored().writeText(QStringLiteral("report"),
                           QStringLiteral("NODE,DIR") + QChar(u'\0') + QStringLiteral("old")));
    TRegistryHandler registry;
    QString report;
    registry.ReadString(QStringLiteral("report"), report);
    EXPECT_EQ(report, QStringLiteral("NODE,DIR"));
}

TEST_F(RegistryHandler, LongTextsHaveNoLengthCap) {
    TRegistryHandler registry;
    // 400 repeats of six characters gives a 2400-character text, which must come back whole.
    const QString longReport = QStringLiteral("FIELD,").repeated(400);
    registry.WriteString(QStringLiteral("report"), longReport);
    QString report = QStringLiteral("preset");
    registry.ReadString(QStringLiteral("report"), report);
    EXPECT_EQ(report, longReport);
}

TEST_F(RegistryHandler, MalformedNumberCountsAsMissing) {
    // Written as text where a number is expected; ReadDword treats it as missing and stores the
    // preset 2 over it.
    ASSERT_TRUE(stored().writeText(QStringLiteral("txRetries"), QStringLiteral("abc")));
    TRegistryHandler registry;
    std::int32_t retries = 2;
    registry.ReadDword(QStringLiteral("txRetries"), retries);
    EXPECT_EQ(retries, 2);
    EXPECT_TRUE(debug.contains(NotFound));
    EXPECT_EQ(stored().readNumber(QStringLiteral("txRetries")), 2);
}

TEST_F(RegistryHandler, UnwritableLocationKeepsPresetsWithoutABox) {
    // A plain file where the store's folder should be.
    QFile blocker(home.filePath(QStringLiteral("Corvel")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();

    TRegistryHandler registry;
    EXPECT_TRUE(debug.contains(QStringLiteral("Failed to open/create key. Serious.")));

    std::int32_t retries = 2;
    registry.ReadDword(QStringLiteral("txRetries"), retries);
    QString report = QStringLiteral("NODE,DIR,SPEED,PRESS,RH,TEMP,DEWPOINT,VOLT,STATUS,CHECK");
    registry.ReadString(QStringLiteral("report"), report);
    registry.WriteString(QStringLiteral("report"), QStringLiteral("NODE"));

    EXPECT_EQ(retries, 2);
    EXPECT_EQ(report, QStringLiteral("NODE,DIR,SPEED,PRESS,RH,TEMP,DEWPOINT,VOLT,STATUS,CHECK"));
    EXPECT_TRUE(debug.contains(QStringLiteral("FAILED TO WRITE REGISTRY ENTRY!")));
    EXPECT_TRUE(boxes->shown.empty());
}

}  // namespace
