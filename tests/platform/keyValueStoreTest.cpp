/*
 * Tests the text-file key-value store. Values written through it read back unchanged, and
 * hand-edited lines read as plain key=value text. A write replaces only the first matching line,
 * and numbers parse as strict 32-bit integers. Each fixture test opens the store first and may
 * then write the file directly behind its back; a store whose folder cannot be made fails every
 * access.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>

#include "platform/keyValueStore.h"

namespace {

class KeyValueStoreTest : public ::testing::Test {
protected:
    // The file lies in a subfolder of the temporary folder, and it is open() that makes the
    // subfolder exist.
    QString path() const { return dir.filePath(QStringLiteral("Corvel/Nimbalo.conf")); }
    // Writes bytes straight to the file, past the store, as a hand edit would. QFile makes no
    // folders, so this works only after open().
    void writeRaw(const QByteArray& content) {
        QFile file(path());
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    QByteArray readRaw() const {
        QFile file(path());
        return file.open(QIODevice::ReadOnly) ? file.readAll() : QByteArray();
    }

    QTemporaryDir dir;
    // Declared after dir because its initialiser calls path(), which needs dir already
    // constructed.
    KeyValueStore store{path()};
};

TEST_F(KeyValueStoreTest, TextsReadBackExactly) {
    ASSERT_TRUE(store.open());
    // Each text holds something a line-based file could lose: equals signs, backslash sequences,
    // all three kinds of line break, edge spaces, a null string, non-ASCII letters, an embedded
    // NUL and 5000 characters.
    const QString texts[] = {
        QStringLiteral("-, MS, MS, HPA, %, C, C"),
        QStringLiteral("A=B=C"),
        QStringLiteral("back\\slash \\n not a break"),
        QStringLiteral("line\r\nbreak\nand\rmore"),
        QStringLiteral("  padded  "),
        QString(),
        QStringLiteral("°C µ ż"),
        QString(QChar(u'\0')) + QStringLiteral("after nul"),
        QString(5000, u'x'),
    };
    // All texts go to the same key, so each write must fully replace the previous value, whether
    // that value was longer or shorter.
    for (const QString& text : texts) {
        ASSERT_TRUE(store.writeText(QStringLiteral("report"), text));
        EXPECT_EQ(store.readText(QStringLiteral("report")), text);
    }
}

TEST_F(KeyValueStoreTest, HandEditedTextIsPlainText) {
    ASSERT_TRUE(store.open());
    // The comment line is skipped and the CRLF is not part of the value. Reads see this content
    // even though it was written after open().
    writeRaw("# edited by hand\nreport=A,B\r\ntxRetries=5\n");
    EXPECT_EQ(store.readText(QStringLiteral("report")), QStringLiteral("A,B"));
    EXPECT_EQ(store.readNumber(QStringLiteral("txRetries")), 5);
    // A key absent from the file gives an empty optional, not an empty string.
    EXPECT_FALSE(store.readText(QStringLiteral("reportUnitsDef")).has_value());
}

TEST_F(KeyValueStoreTest, WriteReplacesTheFirstEntryAndKeepsTheRest) {
    ASSERT_TRUE(store.open());
    writeRaw("# comment\nreport=old long text\nother=1\nreport=second\n");
    ASSERT_TRUE(store.writeText(QStringLiteral("report"), QStringLiteral("new")));
    // Only the first report line changes. The comment, the other key and the later duplicate stay
    // byte for byte.
    EXPECT_EQ(readRaw(), QByteArray("# comment\nreport=new\nother=1\nreport=second\n"));
    // txRetries is not in the file yet, so this write adds it, and the existing lines still read
    // back.
    ASSERT_TRUE(store.writeNumber(QStringLiteral("txRetries"), -3));
    EXPECT_EQ(store.readNumber(QStringLiteral("txRetries")), -3);
    EXPECT_EQ(store.readText(QStringLiteral("other")), QStringLiteral("1"));
}

// A name holding "=" must not be read as a shorter name followed by a value, so "a=b" and "a" stay
// separate entries.
TEST_F(KeyValueStoreTest, NamesHoldingEqualsSignsStayApart) {
    ASSERT_TRUE(store.open());
    ASSERT_TRUE(store.writeText(QStringLiteral("a=b"), QStringLiteral("1")));
    ASSERT_TRUE(store.writeText(QStringLiteral("a"), QStringLiteral("2")));
    EXPECT_EQ(store.readText(QStringLiteral("a=b")), QStringLiteral("1"));
    EXPECT_EQ(store.readText(QStringLiteral("a")), QStringLiteral("2"));
}

TEST(KeyValueStoreNumbers, OnlyWellFormed32BitNumbersCount) {
    struct Case {
        const char* text;
        std::optional<std::int32_t> expected;
    };
    // Surrounding spaces and a leading plus are accepted. 2147483647 and -2147483648 are the int32
    // limits, and one past the top gives nothing. Decimals, hex, a lone sign and trailing letters
    // are all rejected.
    const Case cases[] = {
        {"2", 2},
        {" 7 ", 7},
        {"-5", -5},
        {"+9", 9},
        {"2147483647", 2147483647},
        {"-2147483648", std::numeric_limits<std::int32_t>::min()},
        {"2147483648", std::nullopt},
        {"abc", std::nullopt},
        {"", std::nullopt},
        {"-", std::nullopt},
        {"1.5", std::nullopt},
        {"0x10", std::nullopt},
        {"12abc", std::nullopt},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(KeyValueStore::parseNumber(QString::fromLatin1(c.text)), c.expected) << c.text;
    }
}

TEST(KeyValueStoreOpen, UnusableFolderFailsEveryAccess) {
    QTemporaryDir dir;
    // A plain file where the store's folder should be.
    QFile blocker(dir.filePath(QStringLiteral("Corvel")));
    ASSERT_TRUE(blocker.open(QIODevice::WriteOnly));
    blocker.close();
    KeyValueStore store(dir.filePath(QStringLiteral("Corvel/Nimbalo.conf")));
    // The folder cannot be made over the plain file, so open fails, and the write and read after
    // it fail as well.
    EXPECT_FALSE(store.open());
    EXPECT_FALSE(store.writeText(QStringLiteral("report"), QStringLiteral("x")));
    EXPECT_FALSE(store.readText(QStringLiteral("report")).has_value());
}

TEST(KeyValueStorePath, FollowsTheConfigHome) {
    const QByteArray previous = qgetenv("XDG_CONFIG_HOME");
    qputenv("XDG_CONFIG_HOME", "/somewhere/config");
    // The path is the config home followed by the fixed folder and file name.
    EXPECT_EQ(KeyValueStore::userStorePath(),
              QStringLiteral("/somewhere/config/Corvel/Nimbalo.conf"));
    // Restores the earlier value so later tests see the real config home.
    qputenv("XDG_CONFIG_HOME", previous);
}

}  // namespace
