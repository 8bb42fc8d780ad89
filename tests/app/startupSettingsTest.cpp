/*
 * Drives the program's start-up through the shared StartupTest fixture and checks how the settings
 * working copy under the data home is found, read, backed up and written. Each test writes default
 * and working-copy files with settingsWith or settingsXml, calls start(), and then inspects the
 * main window, the message boxes and exit statuses the fixture records, and the files left behind.
 * The parameterised FatalSettings suite covers the cases where start-up ends: each FatalCase gives
 * the files present beforehand, which file the fatal box must name, and what the settings folder
 * holds afterwards.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QDateTime>
#include <QDir>
#include <QFileInfo>
#include <QPushButton>
#include <QTemporaryDir>
#include <QTimer>

#include "fixtures/testSupport.h"
#include "services/guiSettings.h"
#include "services/reghandler.h"
#include "startupTestSupport.h"

namespace {

// The port comes back through GetFirsttryport's out-parameter; starting from -1 makes an untouched
// value easy to tell from the ports the tests use (4, 7, 9, 12).
int firstTryPort(TfrmGuiSettings& settings) {
    int port = -1;
    settings.GetFirsttryport(port);
    return port;
}

// Loads the file into a fresh settings object and returns -1 when Load fails, so a missing or
// unreadable file shows up as a mismatch in the expectation.
int savedFirstTryPort(const QString& path) {
    TfrmGuiSettings saved;
    if (!saved.Load(path)) return -1;
    return firstTryPort(saved);
}

// Folders are listed along with files, so a stray folder or a backup shows up next to the working
// copy.
QStringList filesIn(const QString& folder) {
    return QDir(folder).entryList(QDir::Files | QDir::Dirs | QDir::NoDotAndDotDot);
}

// Closes the window as the user would; the number of Closed signals seen.
int closeWindow(TFormMain* window) {
    // The count lets a test check that one close emits Closed exactly once.
    int closed = 0;
    QObject::connect(window, &TFormMain::Closed, [&closed] { ++closed; });
    window->show();
    window->close();
    return closed;
}

using SettingsStartup = StartupTest;

// With no working copy, start-up reads the default file (port 7) but does not write the working
// copy until the window closes.
TEST_F(SettingsStartup, CleanStartMakesTheFoldersReadsTheDefaultsAndSavesOnClose) {
    writeDefaultFile(settingsWith(7));
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);

    EXPECT_TRUE(QFileInfo(dataHome() + QStringLiteral("/CorvelAppsData")).isDir());
    EXPECT_TRUE(QFileInfo(settingsFolder()).isDir());
    // LastSettingsPath already names the working copy although the file does not exist yet.
    EXPECT_EQ(window->LastSettingsPath(), workingCopy());
    EXPECT_EQ(firstTryPort(*window->GetSettings()), 7);
    EXPECT_FALSE(QFileInfo::exists(workingCopy()));
    EXPECT_TRUE(window->tmrOneMinute->isActive());
    EXPECT_EQ(window->tmrOneMinute->interval(), 60000);

    // Closing saves the defaults to the working copy and stops the minute timer, with no box shown
    // and no exit recorded.
    EXPECT_EQ(closeWindow(window), 1);
    EXPECT_EQ(savedFirstTryPort(workingCopy()), 7);
    EXPECT_FALSE(window->tmrOneMinute->isActive());
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_TRUE(exits->statuses.empty());
}

// Relative XDG values are expected to be ignored. Settings go under HOME's .local/share and the
// registry values under HOME's .config, and nothing named after the relative values may appear in
// the program folder.
TEST_F(SettingsStartup, RelativeXdgFoldersAreIgnoredAndSavingStillWorks) {
    QTemporaryDir home;
    EnvironmentValue homeValue("HOME", home.path().toLocal8Bit());
    EnvironmentValue data("XDG_DATA_HOME", "reldata");
    EnvironmentValue config("XDG_CONFIG_HOME", "relconfig");
    writeDefaultFile(settingsWith(7));
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    // Port 9 differs from the default 7, so reading 9 back proves that this session's values were
    // saved rather than the defaults.
    window->GetSettings()->SetFirsttryport(9);
    // Writing a registry value gives the registry handler something to store, so a config file
    // under HOME's .config is expected after the close.
    window->GetRegistryHandler()->WriteString(QStringLiteral("report"), QStringLiteral("A,B"));
    EXPECT_EQ(closeWindow(window), 1);

    const QString defaultData = home.filePath(QStringLiteral(".local/share"));
    EXPECT_EQ(window->LastSettingsPath(),
              defaultData + QStringLiteral("/CorvelAppsData/Nimbalo/NimbaloLastSettings.zsf"));
    EXPECT_EQ(savedFirstTryPort(window->LastSettingsPath()), 9);
    EXPECT_TRUE(QFileInfo::exists(home.filePath(QStringLiteral(".config/Corvel/Nimbalo.conf"))));
    EXPECT_EQ(filesIn(programFolder()).filter(QStringLiteral("rel")), QStringList());
    EXPECT_TRUE(boxes->shown.empty());
}

// The timer slot is called directly rather than waiting a minute, and the working copy must then
// hold the changed port 9.
TEST_F(SettingsStartup, TheMinuteTimerWritesTheWorkingCopy) {
    writeDefaultFile(settingsWith(7));
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    window->GetSettings()->SetFirsttryport(9);

    window->tmrOneMinuteTimer();
    EXPECT_EQ(savedFirstTryPort(workingCopy()), 9);
    EXPECT_TRUE(boxes->shown.empty());
}

// A working copy with the expected description and the default version 5 is loaded as it stands.
// Its port 4, its three set options and language 2 must reach both the settings and the check
// boxes, and the scan caption follows language 2.
TEST_F(SettingsStartup, CompatibleWorkingCopyIsUsedAsItIs) {
    writeDefaultFile(settingsWith(7));
    writeWorkingCopy(settingsXml(
        "<QVcategory name=\"Comms\"><QVfirsttryport>4</QVfirsttryport>"
        "<QVconnectToFirstSensor>1</QVconnectToFirstSensor><QVreceiveOnly>1</QVreceiveOnly>"
        "<QVuseDongle>1</QVuseDongle></QVcategory>"
        "<QVcategory name=\"General\"><QVlanguage>2</QVlanguage></QVcategory>"));
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);

    EXPECT_EQ(firstTryPort(*window->GetSettings()), 4);
    EXPECT_TRUE(window->cbConnectToFirst->isChecked());
    EXPECT_TRUE(window->cbReceiveOnly->isChecked());
    EXPECT_TRUE(window->cbUseDongle->isChecked());
    EXPECT_TRUE(window->ConnectToFirst());
    EXPECT_TRUE(window->ReceiveOnly());
    EXPECT_EQ(window->cbLanguage->currentIndex(), 2);
    EXPECT_EQ(window->buScan->text(), QStringLiteral("Skanuj"));
    // Only the working copy is in the folder: a compatible copy is neither backed up nor replaced.
    EXPECT_EQ(filesIn(settingsFolder()), QStringList{QStringLiteral("NimbaloLastSettings.zsf")});
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SettingsStartup, IncompatibleWorkingCopyIsBackedUpAndTheDefaultsAreUsed) {
    writeDefaultFile(settingsWith(7));
    // This copy has the right description but version 4, where settingsWith writes 5 by default,
    // and is expected to be treated as incompatible.
    const QByteArray old = settingsWith(12, 1, "NIMBALO SETTINGS FILE", "4");
    writeWorkingCopy(old);
    // The clock is pinned, so the backup's time-stamped name is known before start-up runs.
    setClockSource([] { return QDateTime(QDate(2025, 4, 3), QTime(14, 25, 1)); });

    TFormMain* window = start();
    ASSERT_NE(window, nullptr);

    // The backup must keep the old content, with version 4 and port 12.
    const QString backup = settingsFolder() + QStringLiteral("/lastSettings_250403_142501");
    TfrmGuiSettings saved;
    ASSERT_TRUE(saved.Load(backup));
    QString version;
    ASSERT_TRUE(saved.GetVersion(version));
    EXPECT_EQ(version, QStringLiteral("4"));
    EXPECT_EQ(firstTryPort(saved), 12);

    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(boxes->shown[0].text,
              QStringLiteral("The LastSettings file is incompatible with this version. Default "
                             "settings have been used."));
    // The window runs on the defaults (port 7, language 0), and the old working copy stays
    // byte-for-byte unchanged until the close overwrites it.
    EXPECT_EQ(firstTryPort(*window->GetSettings()), 7);
    EXPECT_EQ(window->buScan->text(), QStringLiteral("Scan"));
    EXPECT_EQ(SettingsFolder::read(workingCopy()), old);

    closeWindow(window);
    EXPECT_EQ(savedFirstTryPort(workingCopy()), 7);
    EXPECT_EQ(SettingsFolder::read(backup).contains("version=\"4\""), true);
    EXPECT_TRUE(exits->statuses.empty());
}

TEST_F(SettingsStartup, SettingsFolderThatCannotBeMadeFallsBackToTheProgramFolder) {
    // A plain file where the data home folder should be makes the settings folder impossible to
    // create. After one warning, the working copy is placed in the program folder and written
    // there on close.
    writeFile(dataHome(), "a file where the data home should be");
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);

    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("Unable to create") + dataHome() +
                                        QStringLiteral("/CorvelAppsData/Nimbalo/"));
    const QString inProgramFolder = programFile(QStringLiteral("NimbaloLastSettings.zsf"));
    EXPECT_EQ(window->LastSettingsPath(), inProgramFolder);

    closeWindow(window);
    EXPECT_TRUE(QFileInfo::exists(inProgramFolder));
}

TEST_F(SettingsStartup, FailedSaveOnCloseIsShownAndTheWindowStillCloses) {
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    // A folder in the working copy's place: no file can be written there.
    ASSERT_TRUE(QDir().mkpath(workingCopy()));

    window->tmrOneMinuteTimer();
    window->tmrOneMinuteTimer();
    ASSERT_EQ(boxes->shown.size(), 1u) << "a failing minute save is shown once";
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Error"));
    EXPECT_TRUE(boxes->shown[0].text.contains(workingCopy()));

    // The save on close fails too and shows its own Error box, yet the window still hides and
    // Closed fires once, with no exit recorded.
    EXPECT_EQ(closeWindow(window), 1);
    EXPECT_FALSE(window->isVisible());
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[1].caption, QStringLiteral("Error"));
    EXPECT_TRUE(boxes->shown[1].text.contains(workingCopy()));
    EXPECT_TRUE(exits->statuses.empty());
}

TEST_F(SettingsStartup, WorkingCopyThatIsNotWellFormedEndsThroughTheExceptionBox) {
    // chopped(5) drops the last five bytes, so the file is cut short before its end.
    const QByteArray broken = settingsWith(4).chopped(5);
    writeWorkingCopy(broken);
    // start() returns null because start-up ended: one exit with status 1 and one box naming the
    // working copy are recorded.
    EXPECT_EQ(start(), nullptr);

    EXPECT_EQ(exits->statuses, std::vector<int>{1});
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Nimbalo"));
    EXPECT_TRUE(boxes->shown[0].text.contains(workingCopy()));
    // The entry is destroyed before the file is read back, so any write made during teardown is
    // caught, and the broken copy must still be unchanged.
    entry.reset();
    EXPECT_EQ(SettingsFolder::read(workingCopy()), broken);
}

// One way for start-up to end fatally: the files written before start, and what the fatal box and
// the settings folder must show afterwards.
struct FatalCase {
    const char* name;
    QByteArray workingCopy;  // null: none
    QByteArray defaultFile;  // null: none
    bool workingCopyNamed;   // the box names the working copy, else the default file
    QStringList filesAfter;  // what the settings folder holds at the end
};

// gtest calls this PrintTo for a parameter, so failures show the case's name instead of its raw
// bytes.
void PrintTo(const FatalCase& c, std::ostream* os) { *os << c.name; }

class FatalSettings : public StartupTest, public ::testing::WithParamInterface<FatalCase> {};

TEST_P(FatalSettings, ShowsTheFatalBoxEndsWithStatusOneAndWritesNothingElse) {
    const FatalCase& c = GetParam();
    // The shipped default file is removed first, so a case has a default file only when it
    // supplies one.
    QFile::remove(programFile(QStringLiteral("NimbaloDefaultSettings.zsf")));
    if (!c.defaultFile.isNull()) writeDefaultFile(c.defaultFile);
    if (!c.workingCopy.isNull()) writeWorkingCopy(c.workingCopy);
    setClockSource([] { return QDateTime(QDate(2025, 4, 3), QTime(14, 25, 1)); });

    EXPECT_EQ(start(), nullptr);
    EXPECT_EQ(exits->statuses, std::vector<int>{1});
    // Only the last box is checked, since a case may record more than one box before the fatal
    // one.
    ASSERT_FALSE(boxes->shown.empty());
    EXPECT_EQ(boxes->shown.back().caption, QStringLiteral("Fatal Error"));
    const QString expected =
        c.workingCopyNamed ? QStringLiteral("Unable to open LastSettings file: ") + workingCopy()
                           : QStringLiteral("Unable to open defaultlastSettings file: ") +
                                 programFile(QStringLiteral("NimbaloDefaultSettings.zsf"));
    EXPECT_EQ(boxes->shown.back().text, expected);

    // Resetting the entry first lets the folder listing include anything written while the program
    // is torn down.
    entry.reset();
    EXPECT_EQ(filesIn(settingsFolder()), c.filesAfter);
    if (!c.workingCopy.isNull()) {
        EXPECT_EQ(SettingsFolder::read(workingCopy()), c.workingCopy);
    }
}

// A working copy with a wrong description names the working copy and is left alone. A default file
// with a wrong description, or no default file at all, names the default file and leaves the
// folder empty. An incompatible copy with no default file is still backed up before the default
// file fails, so the backup and the untouched copy remain. The last argument names each instance
// after its case.
INSTANTIATE_TEST_SUITE_P(
    Startup, FatalSettings,
    ::testing::Values(FatalCase{"WorkingCopyWithWrongDescription",
                                settingsWith(4, 0, "OTHER SETTINGS FILE"),
                                settingsWith(7),
                                true,
                                {QStringLiteral("NimbaloLastSettings.zsf")}},
                      FatalCase{"DefaultFileWithWrongDescription",
                                QByteArray(),
                                settingsWith(7, 0, "NIMBALO SETTINGS"),
                                false,
                                {}},
                      FatalCase{"DefaultFileMissing", QByteArray(), QByteArray(), false, {}},
                      FatalCase{"IncompatibleCopyAndNoDefaultFile",
                                settingsWith(4, 0, "NIMBALO SETTINGS FILE", "4"),
                                QByteArray(),
                                false,
                                {QStringLiteral("lastSettings_250403_142501"),
                                 QStringLiteral("NimbaloLastSettings.zsf")}}),
    [](const ::testing::TestParamInfo<FatalCase>& info) { return std::string(info.param.name); });

}  // namespace
