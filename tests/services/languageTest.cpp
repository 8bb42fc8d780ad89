/*
 * Tests the lookup of translated labels. A fixture writes XML into a temporary folder, and
 * TLanguage is built from that path. Each case then picks a language by index and translates a
 * key. The cases expect exact-case keys, the first of two labels with the same key, and lookup by
 * the position of a `trans` element rather than its id. When a key or a text is missing they
 * expect the key itself back, and English for an index outside 0 to 2. Other tests expect the file
 * to be read only at construction, and a `std::runtime_error` naming the path for a missing,
 * malformed or wrong file. The last test uses the default constructor and the shipped file in the
 * working directory.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <stdexcept>

#include "services/lang.h"

namespace {

// In IDS the ids run 2, 0, 7, so position 1 holds "two" while id 1 holds nothing. In MIXED, the
// text outside `trans` and the `<other/>` element are not part of any translation, and `&lt;x&gt;`
// reads back as "<x>".
const char* const Sample = R"(<?xml version="1.0" encoding="UTF-8"?>
<labels>
  <label name="SCAN"><trans id="0">Scan</trans><trans id="1">Rechercher</trans><trans id="2">Skanuj</trans></label>
  <label name="scan"><trans id="0">lower</trans><trans id="1">lower</trans><trans id="2">lower</trans></label>
  <label name="TWICE"><trans id="0">first</trans><trans id="1">premier</trans><trans id="2">pierwszy</trans></label>
  <label name="TWICE"><trans id="0">second</trans><trans id="1">second</trans><trans id="2">drugi</trans></label>
  <label name="IDS"><trans id="2">one</trans><trans id="0">two</trans><trans id="7">three</trans></label>
  <label name="SHORT"><trans id="0">English only</trans></label>
  <label name="MIXED">A &amp; B <trans id="0">&lt;x&gt; °C</trans><other/><trans id="1">fr</trans><trans id="2">pl</trans></label>
</labels>
)";

class Language : public ::testing::Test {
protected:
    // Always writes to the same name, so each call replaces the previous content. The path is
    // returned even if opening failed, and the language then meets a missing file.
    QString write(const QByteArray& content) {
        const QString path = dir.filePath(QStringLiteral("translations.xml"));
        QFile file(path);
        if (file.open(QIODevice::WriteOnly)) file.write(content);
        return path;
    }

    // A fresh folder for each test; it is deleted with the fixture.
    QTemporaryDir dir;
};

TEST_F(Language, LooksUpByKeyAndLanguage) {
    TLanguage language(nullptr, write(Sample));
    struct Case {
        int index;
        const char* key;
        QString expected;
    };
    const Case cases[] = {
        {0, "SCAN", QStringLiteral("Scan")},
        {1, "SCAN", QStringLiteral("Rechercher")},
        {2, "SCAN", QStringLiteral("Skanuj")},
        {0, "scan", QStringLiteral("lower")},      // exact case: "scan" is its own key
        {0, "Scan", QStringLiteral("Scan")},       // no such key: the key itself
        {2, "TWICE", QStringLiteral("pierwszy")},  // the first label of a key wins
        {1, "IDS", QStringLiteral("two")},         // position decides, not id
        {2, "IDS", QStringLiteral("three")},
        {0, "SENSOR_NOT_FOUND", QStringLiteral("SENSOR_NOT_FOUND")},
        {0, "MIXED", QStringLiteral("<x> °C")},
        {1, "MIXED", QStringLiteral("fr")},
        {0, "SHORT", QStringLiteral("English only")},
        {1, "SHORT", QStringLiteral("SHORT")},  // no French text: the key
        {3, "SCAN", QStringLiteral("Scan")},    // outside 0..2: English
        {-1, "SCAN", QStringLiteral("Scan")},
    };
    for (const Case& c : cases) {
        // SetLanguage is expected to return 0 even for 3 and -1; those indexes fall back at lookup
        // time instead.
        EXPECT_EQ(language.SetLanguage(c.index), 0);
        EXPECT_EQ(language.Translate(QString::fromLatin1(c.key)), c.expected)
            << c.key << " in language " << c.index;
    }
}

TEST_F(Language, ReadsTheFileOnlyOnce) {
    const QString path = write(Sample);
    TLanguage language(nullptr, path);
    // With the file gone before the first Translate, a correct result can only come from labels
    // loaded in the constructor.
    ASSERT_TRUE(QFile::remove(path));
    EXPECT_EQ(language.Translate(QStringLiteral("SCAN")), QStringLiteral("Scan"));
}

TEST_F(Language, ConstructionFailsWithAClearError) {
    struct Case {
        const char* what;
        // A null QByteArray() means "write nothing". The " " case does write a file, holding one
        // space, which must count as not well-formed.
        QByteArray content;  // empty: no file at all
        const char* mentions;
    };
    const Case cases[] = {
        {"missing", QByteArray(), "Unable to read"},
        {"not well-formed", "<labels><label name=\"A\"></labels>", "not well-formed XML"},
        {"empty", " ", "not well-formed XML"},
        {"wrong root", "<settings/>", "not a translations file"},
    };
    for (const Case& c : cases) {
        const QString path =
            c.content.isNull() ? dir.filePath(QStringLiteral("absent.xml")) : write(c.content);
        try {
            TLanguage language(nullptr, path);
            // Reached only when the constructor returned without throwing.
            ADD_FAILURE() << c.what << ": no error";
        } catch (const std::runtime_error& e) {
            const QString message = QString::fromStdString(e.what());
            EXPECT_TRUE(message.contains(QString::fromLatin1(c.mentions)))
                << c.what << ": " << e.what();
            // Besides the reason, the message must name the file it was given.
            EXPECT_TRUE(message.contains(path)) << c.what << ": " << e.what();
        }
    }
}

TEST(ShippedTranslations, LoadFromTheWorkingDirectory) {
    // Tests run in the program folder, where the shipped file sits.
    ASSERT_TRUE(QFile::exists(QDir::current().filePath(QStringLiteral("translations.xml"))));
    // The default constructor takes translations.xml from the current directory, which the
    // assertion above has checked exists.
    TLanguage language;
    EXPECT_EQ(language.Translate(QStringLiteral("SCAN")), QStringLiteral("Scan"));
    // The return value is not checked here; the first test covers it.
    language.SetLanguage(1);
    EXPECT_EQ(language.Translate(QStringLiteral("SCAN")), QStringLiteral("Rechercher"));
    language.SetLanguage(2);
    EXPECT_EQ(language.Translate(QStringLiteral("SCAN")), QStringLiteral("Skanuj"));
}

}  // namespace
