/*
 * Tests the typed view of a settings XML file. LoadQVguisettings reads a path and returns an
 * optional root: empty for another root element, and a `std::runtime_error` for a missing or
 * malformed file. The root's items are its QVcategory children, in document order. Getters of
 * child elements or attributes that are missing add them empty, so XmlText later shows them.
 * Setters keep existing attributes in their read order and append new ones. Only the first child
 * whose name matches exactly, case included, is read or written. Whole numbers are trimmed 32-bit
 * integers. An element holding more than text fails both reads and writes. Texts round-trip
 * through XmlText and reloading, except characters XML 1.0 cannot hold, which are dropped from
 * texts and attributes alike.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "services/nimbaloSettings.h"
#include "settingsTestSupport.h"

namespace {

class SettingsFileFormat : public ::testing::Test {
protected:
    // Each call overwrites s.zsf and loads it again. A loader exception passes through, and a
    // wrong root becomes an exception here, so tests can use the value directly.
    TXMLQVguisettingsType load(const QByteArray& content) {
        auto root = LoadQVguisettings(folder.write(QStringLiteral("s.zsf"), content));
        if (!root) throw std::runtime_error("no QVguisettings root");
        return *root;
    }

    SettingsFolder folder;
};

TEST_F(SettingsFileFormat, ItemsAreTheSectionsInDocumentOrder) {
    auto root = load(settingsXml(
        "<QVcategory name=\"Status\"/><other name=\"Comms\"/><QVcategory name=\"Comms\"/>"));
    ASSERT_EQ(root.Count(), 2);
    EXPECT_EQ(root.Get_Item(0).Get_name(), QStringLiteral("Status"));
    EXPECT_EQ(root.Get_Item(1).Get_name(), QStringLiteral("Comms"));
    // An index past the end gives a null item rather than failing.
    EXPECT_TRUE(root.Get_Item(2).IsNull());
    EXPECT_EQ(root.Get_description(), QStringLiteral("NIMBALO SETTINGS FILE"));
    EXPECT_EQ(root.Get_version(), 5);

    // Insert(1) pushes Comms to index 2, and Add puts Logging at index 3, giving Status, General,
    // Comms, Logging.
    root.Insert(1).Set_name(QStringLiteral("General"));
    root.Add().Set_name(QStringLiteral("Logging"));
    EXPECT_EQ(root.Count(), 4);
    EXPECT_EQ(root.Get_Item(1).Get_name(), QStringLiteral("General"));
    EXPECT_EQ(root.Get_Item(3).Get_name(), QStringLiteral("Logging"));
}

TEST_F(SettingsFileFormat, ReadingAMissingChildAddsItEmpty) {
    auto root = load(settingsXml(
        "<QVcategory name=\"InternalSensorPanelSettings\"><QVpanel measurement=\"TEMP\"/>"
        "</QVcategory><QVcategory name=\"Comms\"/>"));
    // The panel has no QVgaugeMin or QVgaugeMax child; reading them adds empty elements, seen in
    // the text below.
    TXMLQVpanelType panel = root.Get_Item(0).Get_QVpanel().Get_Item(0);
    EXPECT_EQ(panel.Get_QVgaugeMin(), QString());
    EXPECT_EQ(panel.Get_QVgaugeMax(), QString());

    TXMLQVcategoryType comms = root.Get_Item(1);
    // Reading adds an empty QVresponseTimeout element, and an empty text is no whole number, so
    // the result is nullopt.
    EXPECT_FALSE(comms.Get_QVresponseTimeout().has_value());  // empty is no whole number
    // A missing attribute is also added by reading, as input="".
    EXPECT_EQ(comms.Get_input(), QString());

    const QString text = root.XmlText();
    EXPECT_TRUE(text.contains(QStringLiteral("<QVgaugeMin/>"))) << text.toStdString();
    EXPECT_TRUE(text.contains(QStringLiteral("<QVgaugeMax/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<QVresponseTimeout/>")));
    EXPECT_TRUE(text.contains(QStringLiteral("input=\"\"")));
}

TEST_F(SettingsFileFormat, AttributesAreWrittenInTheOrderReadNewOnesLast) {
    auto root = load(
        "<QVguisettings version=\"5\" zone=\"b\" description=\"NIMBALO SETTINGS FILE\" area=\"a\">"
        "<QVcategory z=\"1\" name=\"Comms\" a=\"2\"/>"
        "<QVcategory name=\"InternalSensorPanelSettings\">"
        "<QVpanel unit=\"C\" measurement=\"TEMP\"/></QVcategory></QVguisettings>");
    TXMLQVcategoryType comms = root.Get_Item(0);
    // The added attribute goes after z, name and a.
    EXPECT_EQ(comms.Get_input(), QString());
    // Setting an existing attribute keeps its place among the others.
    comms.Set_name(QStringLiteral("Comms"));
    root.Get_Item(1).Get_QVpanel().Get_Item(0).Set_measurement(QStringLiteral("DEWPOINT"));
    // The root's attribute order survives the Set_version call, as the first expected string
    // shows.
    root.Set_version(5);
    TXMLQVcategoryType added = root.Add();
    added.Set_name(QStringLiteral("General"));
    // On a new element, attributes appear in the order they were set: name first, then input is
    // appended after it.
    added.Set_input(QString());

    const QString text = root.XmlText();
    for (const char* expected :
         {"<QVguisettings version=\"5\" zone=\"b\" description=\"NIMBALO SETTINGS FILE\" "
          "area=\"a\">",
          "<QVcategory z=\"1\" name=\"Comms\" a=\"2\" input=\"\"/>",
          "<QVpanel unit=\"C\" measurement=\"DEWPOINT\"/>",
          "<QVcategory input=\"\" name=\"General\"/>"}) {
        EXPECT_TRUE(text.contains(QLatin1String(expected))) << expected << "\n"
                                                            << text.toStdString();
    }
}

TEST_F(SettingsFileFormat, TheFirstChildOfAnExactNameIsReadAndWritten) {
    auto root = load(settingsXml(
        "<QVcategory name=\"Logging\"><qvuserheader>lower</qvuserheader>"
        "<QVuserHeader>first</QVuserHeader><QVuserHeader>second</QVuserHeader></QVcategory>"));
    TXMLQVcategoryType logging = root.Get_Item(0);
    // The lowercase element is not a match; of the two exact matches, the first is read.
    EXPECT_EQ(logging.Get_QVuserHeader(), QStringLiteral("first"));
    ASSERT_TRUE(logging.Set_QVuserHeader(QStringLiteral("changed")));
    const QString text = root.XmlText();
    EXPECT_TRUE(text.contains(QStringLiteral("<QVuserHeader>changed</QVuserHeader>")));
    // Writing touched only the first exact match; the second one and the lowercase one stay as
    // they were.
    EXPECT_TRUE(text.contains(QStringLiteral("<QVuserHeader>second</QVuserHeader>")));
    EXPECT_TRUE(text.contains(QStringLiteral("<qvuserheader>lower</qvuserheader>")));
}

TEST_F(SettingsFileFormat, WholeNumbers) {
    struct Case {
        const char* stored;
        std::optional<std::int32_t> expected;
    };
    // Surrounding spaces and a leading zero are accepted. 2147483648 is one past the largest
    // 32-bit value, so it is rejected, and so are a child element and a comment beside the digits.
    const Case cases[] = {
        {"12", 12},
        {"-3", -3},
        {"05", 5},
        {" 7 ", 7},
        {"", std::nullopt},
        {"abc", std::nullopt},
        {"1.5", std::nullopt},
        {"2147483648", std::nullopt},
        {"<x/>", std::nullopt},
        {"1<!-- c -->", std::nullopt},
    };
    for (const Case& c : cases) {
        auto root = load(settingsXml(QByteArray("<QVcategory name=\"Comms\"><QVfirsttryport>") +
                                     c.stored + "</QVfirsttryport></QVcategory>"));
        EXPECT_EQ(root.Get_Item(0).Get_QVfirsttryport(), c.expected) << c.stored;
    }
}

TEST_F(SettingsFileFormat, ContentOtherThanTextFailsReadAndWrite) {
    auto root = load(settingsXml(
        "<QVcategory name=\"Logging\"><QVuserHeader><b>x</b></QVuserHeader></QVcategory>"));
    TXMLQVcategoryType logging = root.Get_Item(0);
    // A child element makes the read fail and the write refuse, and the original `<b>x</b>` stays
    // in the document.
    EXPECT_FALSE(logging.Get_QVuserHeader().has_value());
    EXPECT_FALSE(logging.Set_QVuserHeader(QStringLiteral("new")));
    EXPECT_TRUE(root.XmlText().contains(QStringLiteral("<b>x</b>")));
}

TEST_F(SettingsFileFormat, TextsSurviveWritingAndReading) {
    // Cover line breaks, XML markup characters, non-ASCII letters, text that is only whitespace or
    // is padded, a "]]>" sequence and a null string. Each must reload unchanged, whitespace
    // included.
    const QString texts[] = {
        QStringLiteral("line one\r\nline two"),
        QStringLiteral("a & b < c > d \"e\" 'f'"),
        QStringLiteral("°C µ ż"),
        QStringLiteral("   "),
        QStringLiteral("  padded\t"),
        QStringLiteral("]]> end"),
        QString(),
    };
    for (const QString& text : texts) {
        auto root = load(settingsXml("<QVcategory name=\"Logging\"/>"));
        ASSERT_TRUE(root.Get_Item(0).Set_QVuserHeader(text));
        // The reload parses XmlText as UTF-8, so the text must be a complete, well-formed document
        // on its own.
        auto reloaded = load(root.XmlText().toUtf8());
        EXPECT_EQ(reloaded.Get_Item(0).Get_QVuserHeader(), text) << text.toStdString();
    }
}

TEST_F(SettingsFileFormat, CharactersXmlCannotHoldAreDroppedSoTheFileStillLoads) {
    struct Case {
        QString written;
        QString readBack;
    };
    const QChar emoji[] = {QChar(0xD83C), QChar(0xDF27)};
    // Cases: the controls 0x01, 0x0C and 0x1F are dropped while a tab is kept. The noncharacters
    // U+FFFE and U+FFFF are dropped, and so is a lone high surrogate, while a valid surrogate pair
    // is kept.
    const Case cases[] = {
        {QStringLiteral("a") + QChar(0x01) + QStringLiteral("b") + QChar(0x0C) + QChar(0x1F),
         QStringLiteral("ab")},
        {QStringLiteral("x") + QChar(0xFFFE) + QChar(0xFFFF) + QStringLiteral("y"),
         QStringLiteral("xy")},
        {QStringLiteral("lone") + QChar(0xD800) + QStringLiteral("!"), QStringLiteral("lone!")},
        {QString(emoji, 2) + QStringLiteral("\t"), QString(emoji, 2) + QStringLiteral("\t")},
    };
    for (const Case& c : cases) {
        auto root = load(settingsXml("<QVcategory name=\"Logging\"/>"));
        ASSERT_TRUE(root.Get_Item(0).Set_QVuserHeader(c.written));
        // Adds a control character to the name attribute too, so the check covers attributes as
        // well as element text.
        root.Get_Item(0).Set_name(QStringLiteral("Logging") + QChar(0x02));
        auto reloaded = load(root.XmlText().toUtf8());
        EXPECT_EQ(reloaded.Get_Item(0).Get_QVuserHeader(), c.readBack);
        EXPECT_EQ(reloaded.Get_Item(0).Get_name(), QStringLiteral("Logging"));
    }
}

TEST_F(SettingsFileFormat, XmlTextStartsWithTheRootStartTag) {
    auto root =
        load("<?xml version=\"1.0\" encoding=\"UTF-8\"?>\n" +
             settingsXml("<QVcategory name=\"General\"><QVlanguage>1</QVlanguage></QVcategory>"));
    const QString text = root.XmlText();
    EXPECT_TRUE(text.startsWith(QStringLiteral("<QVguisettings "))) << text.toStdString();
    EXPECT_TRUE(text.endsWith(QStringLiteral("</QVguisettings>"))) << text.toStdString();
}

TEST_F(SettingsFileFormat, LoaderRefusesOtherRootsAndRaisesOnBadFiles) {
    // A well-formed file with another root gives an empty optional; an unclosed root or a missing
    // file throws.
    EXPECT_FALSE(LoadQVguisettings(folder.write(QStringLiteral("a.zsf"), "<labels/>")).has_value());
    EXPECT_THROW(LoadQVguisettings(folder.write(QStringLiteral("b.zsf"), "<QVguisettings>")),
                 std::runtime_error);
    EXPECT_THROW(LoadQVguisettings(folder.path(QStringLiteral("absent.zsf"))), std::runtime_error);
}

}  // namespace
