/*
 * Checks how TfrmGuiSettings::Load sorts files into accepted (returns true), refused (returns
 * false) and malformed (throws std::runtime_error), and what document the store keeps after each
 * kind of failure. Every test writes its input through SettingsFolder and reads the store back
 * through getters. Before a getter runs, each destination is preset to a value the file cannot
 * supply, so an unchanged value shows which document answered. Several tests also require
 * boxes->shown to stay empty, so none of these load outcomes shows a message box.
 */
#include <gtest/gtest.h>

#include <stdexcept>

#include "fixtures/fakeServices.h"
#include "services/guiSettings.h"
#include "settingsTestSupport.h"

namespace {

// A Comms section whose first-try port is 3. Tests that preset the port to 1 and read back 3 know
// the getter answered from this document.
const QByteArray Comms3 =
    "<QVcategory name=\"Comms\"><QVfirsttryport>3</QVfirsttryport></QVcategory>";

// Each test gets its own folder and its own record of shown message boxes, so no state passes
// between tests.
class SettingsLoad : public ::testing::Test {
protected:
    SettingsFolder folder;
    MessageServiceGuard boxes;
};

// Every case is read back byte for byte after Load, so Load must leave the file as it was in every
// outcome. The refused cases show that the description is compared exactly, with case and a
// trailing blank both counting, and that the root element must be QVguisettings.
TEST_F(SettingsLoad, RefusedFilesGiveTheirFailureAndStayUntouched) {
    enum class Outcome { Accepted, Refused, Raises };
    struct Case {
        const char* what;
        QByteArray content;  // null: no file
        Outcome outcome;
    };
    // "empty file" holds a non-null empty array and throws like malformed XML. "missing file"
    // holds a null array, so no file is written and Load only refuses.
    const Case cases[] = {
        {"good", settingsXml(Comms3), Outcome::Accepted},
        {"with declaration", "<?xml version=\"1.0\" encoding=\"UTF-8\"?>\r\n" + settingsXml(Comms3),
         Outcome::Accepted},
        {"with byte-order mark", "\xEF\xBB\xBF" + settingsXml(Comms3), Outcome::Accepted},
        {"wrong description", settingsXml(Comms3, "OTHER SETTINGS FILE"), Outcome::Refused},
        {"description case", settingsXml(Comms3, "Nimbalo Settings File"), Outcome::Refused},
        {"description blank", settingsXml(Comms3, "NIMBALO SETTINGS FILE "), Outcome::Refused},
        {"empty description", settingsXml(Comms3, ""), Outcome::Refused},
        {"no description", "<QVguisettings version=\"5\">" + Comms3 + "</QVguisettings>",
         Outcome::Refused},
        {"wrong root",
         "<QVsettings description=\"NIMBALO SETTINGS FILE\" version=\"5\">" + Comms3 +
             "</QVsettings>",
         Outcome::Refused},
        {"not well-formed", settingsXml(Comms3).chopped(3), Outcome::Raises},
        {"empty file", "", Outcome::Raises},
        {"missing file", QByteArray(), Outcome::Refused},
    };
    for (const Case& c : cases) {
        // Each case rewrites the same s.zsf, so the read-back at the end compares against this
        // case's content only.
        const QString path = c.content.isNull() ? folder.path(QStringLiteral("absent.zsf"))
                                                : folder.write(QStringLiteral("s.zsf"), c.content);
        // A fresh store per case keeps a document from an earlier case from leaking into this one.
        TfrmGuiSettings settings;
        switch (c.outcome) {
            case Outcome::Accepted:
                EXPECT_TRUE(settings.Load(path)) << c.what;
                break;
            case Outcome::Refused:
                EXPECT_FALSE(settings.Load(path)) << c.what;
                break;
            case Outcome::Raises:
                EXPECT_THROW(settings.Load(path), std::runtime_error) << c.what;
                break;
        }
        if (c.content.isNull()) {
            // Load on a missing path must not create the file.
            EXPECT_FALSE(QFile::exists(path));
        } else {
            EXPECT_EQ(SettingsFolder::read(path), c.content) << c.what;
        }
    }
    // Refusals and throws both stay silent.
    EXPECT_TRUE(boxes->shown.empty());
}

// After a good load, a malformed second file throws a message that contains its path. The first
// document still answers afterwards.
TEST_F(SettingsLoad, ParseErrorNamesTheFileAndKeepsTheDocument) {
    TfrmGuiSettings settings;
    ASSERT_TRUE(settings.Load(folder.write(QStringLiteral("good.zsf"), settingsXml(Comms3))));
    const QString bad =
        folder.write(QStringLiteral("bad.zsf"), "<QVguisettings><x></QVguisettings>");
    try {
        settings.Load(bad);
        // Reached only if Load returns normally instead of throwing.
        ADD_FAILURE() << "no error";
    } catch (const std::runtime_error& e) {
        EXPECT_TRUE(QString::fromStdString(e.what()).contains(bad)) << e.what();
    }
    int port = 1;
    EXPECT_TRUE(settings.GetFirsttryport(port));
    EXPECT_EQ(port, 3);
}

// A missing file gives false but keeps the document loaded before it.
TEST_F(SettingsLoad, MissingFileKeepsWhatTheStoreHad) {
    TfrmGuiSettings settings;
    ASSERT_TRUE(settings.Load(folder.write(QStringLiteral("good.zsf"), settingsXml(Comms3))));
    EXPECT_FALSE(settings.Load(folder.path(QStringLiteral("absent.zsf"))));
    int port = 1;
    EXPECT_TRUE(settings.GetFirsttryport(port));
    EXPECT_EQ(port, 3);
}

// A wrong description gives false, yet the file's document is loaded and the port reads 3.
TEST_F(SettingsLoad, WrongDescriptionStillLoadsTheDocument) {
    TfrmGuiSettings settings;
    EXPECT_FALSE(settings.Load(folder.write(QStringLiteral("s.zsf"), settingsXml(Comms3, "X"))));
    int port = 1;
    EXPECT_TRUE(settings.GetFirsttryport(port));
    EXPECT_EQ(port, 3);
}

// A wrong root differs from a wrong description: the earlier document is dropped and HasDocument
// reports false, so getters find nothing.
TEST_F(SettingsLoad, WrongRootLeavesNoDocument) {
    TfrmGuiSettings settings;
    ASSERT_TRUE(settings.Load(folder.write(QStringLiteral("good.zsf"), settingsXml(Comms3))));
    EXPECT_FALSE(settings.Load(folder.write(QStringLiteral("other.zsf"), "<labels/>")));
    int port = 1;
    EXPECT_FALSE(settings.GetFirsttryport(port));
    EXPECT_FALSE(settings.HasDocument());
}

// The third argument of settingsXml is the stored version text. Each of these files loads, so Load
// accepts any version. GetVersion re-renders the number as decimal, so "05" comes back as "5".
// Empty or non-numeric text returns false and leaves the destination as "unchanged".
TEST_F(SettingsLoad, VersionReadsAsDecimalText) {
    struct Case {
        const char* stored;
        bool read;
        QString text;
    };
    for (const Case& c : {Case{"5", true, "5"}, Case{"05", true, "5"}, Case{"4", true, "4"},
                          Case{"", false, "unchanged"}, Case{"five", false, "unchanged"}}) {
        TfrmGuiSettings settings;
        ASSERT_TRUE(settings.Load(folder.write(
            QStringLiteral("s.zsf"), settingsXml("", "NIMBALO SETTINGS FILE", c.stored))));
        QString version = QStringLiteral("unchanged");
        EXPECT_EQ(settings.GetVersion(version), c.read) << c.stored;
        EXPECT_EQ(version, c.text) << c.stored;
    }
    // A root with a valid description but no version attribute at all.
    TfrmGuiSettings settings;
    ASSERT_TRUE(settings.Load(folder.write(
        QStringLiteral("s.zsf"), "<QVguisettings description=\"NIMBALO SETTINGS FILE\"/>")));
    QString version = QStringLiteral("unchanged");
    EXPECT_FALSE(settings.GetVersion(version));
    EXPECT_TRUE(boxes->shown.empty());
}

// A file with no sections loads. Every getter returns false, keeps its preset and shows no box.
TEST_F(SettingsLoad, FileWithoutSectionsKeepsEveryPresetSilently) {
    TfrmGuiSettings settings;
    ASSERT_TRUE(settings.Load(folder.write(QStringLiteral("s.zsf"), settingsXml(""))));
    int port = 1;
    bool dongle = false;
    QString units = QStringLiteral("hPa");
    EXPECT_FALSE(settings.GetFirsttryport(port));
    EXPECT_FALSE(settings.GetUseDongle(dongle));
    EXPECT_FALSE(settings.GetAnalogUnits(QStringLiteral("AN1"), QStringLiteral("PRESS"), units));
    EXPECT_EQ(port, 1);
    EXPECT_EQ(units, QStringLiteral("hPa"));
    EXPECT_TRUE(boxes->shown.empty());
}

// The store's objectName is fixed as "frmGuiSettings".
TEST(SettingsStore, IsNamedLikeItsForm) {
    TfrmGuiSettings settings;
    EXPECT_EQ(settings.objectName(), QStringLiteral("frmGuiSettings"));
}

}  // namespace
