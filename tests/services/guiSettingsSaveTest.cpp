/*
 * Checks TfrmGuiSettings::Save: the exact file shape, round trips of texts and limits, refusal of
 * non-finite limits, how failures are reported, the busy guard used by SaveIfIdle, and a fixed
 * attribute order. WatchedSettings overrides the WriteFile seam so a test can run code in the
 * middle of a save or make the write fail. The SettingsSave fixture loads a source document in
 * SetUp, so each of its tests starts from that document.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <cmath>
#include <functional>

#include "fixtures/fakeServices.h"
#include "services/guiSettings.h"
#include "settingsTestSupport.h"

namespace {

// The TEMP panel's gauge limits are empty elements, and the non-finite test expects them still
// empty after saving.
const QByteArray Sections =
    "<QVcategory name=\"Logging\"><QVuserHeader>Logfile</QVuserHeader></QVcategory>"
    "<QVcategory name=\"InternalSensorPanelSettings\"><QVpanel measurement=\"TEMP\">"
    "<QVunits>C</QVunits><QVgaugeMin/><QVgaugeMax/></QVpanel></QVcategory>";

// A store whose file write can be watched or made to fail.
class WatchedSettings : public TfrmGuiSettings {
public:
    // Runs at the start of every write, which lets a test call into the store while a save is in
    // progress.
    std::function<void()> duringWrite;
    // When set, the write reports "disk full" and never calls the base writer, so the target file
    // is left untouched.
    bool failWrite = false;

protected:
    bool WriteFile(const QString& fileName, const QByteArray& content, QString& error) override {
        if (duringWrite) duringWrite();
        if (failWrite) {
            error = QStringLiteral("disk full");
            return false;
        }
        return TfrmGuiSettings::WriteFile(fileName, content, error);
    }
};

class SettingsSave : public ::testing::Test {
protected:
    // Each test starts from source.zsf already loaded. Save tests therefore need no document setup
    // of their own.
    void SetUp() override {
        source = folder.write(QStringLiteral("source.zsf"), settingsXml(Sections));
        ASSERT_TRUE(settings.Load(source));
    }

    SettingsFolder folder;
    QString source;
    MessageServiceGuard boxes;
    // Captures debug output so the failure log line can be checked.
    SystemDebugCapture debug;
    WatchedSettings settings;
};

TEST_F(SettingsSave, WritesTheRootElementAndCrLfOnly) {
    const QString path = folder.path(QStringLiteral("out.zsf"));
    ASSERT_TRUE(settings.Save(path));
    const QByteArray file = SettingsFolder::read(path);
    EXPECT_TRUE(file.startsWith("<QVguisettings ")) << file.left(40).constData();
    EXPECT_TRUE(file.endsWith("</QVguisettings>\r\n"));
    // The closing CRLF is the only line break, so elements are written without separating
    // newlines.
    EXPECT_EQ(file.count("\r\n"), 1);
    EXPECT_TRUE(file.contains("description=\"NIMBALO SETTINGS FILE\""));
    EXPECT_TRUE(file.contains("version=\"5\""));
}

TEST_F(SettingsSave, TextsAndLimitsSurviveSaveAndReload) {
    // The header carries &, <, > and embedded CRLFs, so escaping and line endings inside text must
    // both survive a reload.
    const QString header = QStringLiteral("Site 4 & <north>\r\nmast 10 m, 20 °C\r\n");
    ASSERT_TRUE(settings.SetUserHeader(header));
    ASSERT_TRUE(settings.SetInternalUnits(QStringLiteral("TEMP"), QStringLiteral("°F")));
    ASSERT_TRUE(settings.SetInternalGaugeLimits(QStringLiteral("TEMP"), -35.25, 1.0 / 3));
    const QString path = folder.path(QStringLiteral("out.zsf"));
    ASSERT_TRUE(settings.Save(path));

    TfrmGuiSettings reloaded;
    ASSERT_TRUE(reloaded.Load(path));
    QString readHeader, units;
    double min = 0, max = 0;
    EXPECT_TRUE(reloaded.GetUserHeader(readHeader));
    EXPECT_TRUE(reloaded.GetInternalUnits(QStringLiteral("TEMP"), units));
    EXPECT_TRUE(reloaded.GetInternalGaugeLimits(QStringLiteral("TEMP"), min, max));
    EXPECT_EQ(readHeader, header);
    EXPECT_EQ(units, QStringLiteral("°F"));
    EXPECT_EQ(min, -35.25);
    // A tolerance is used because 1/3 is stored as a finite decimal text.
    EXPECT_NEAR(max, 1.0 / 3, 1e-15);
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SettingsSave, NonFiniteLimitsAreNeverWritten) {
    // Both setters refuse. Even with a finite minimum of 0, the minimum is not written when the
    // maximum is infinite, so the empty QVgaugeMin element remains.
    EXPECT_FALSE(settings.SetInternalGaugeLimits(QStringLiteral("TEMP"), NAN, 70));
    EXPECT_FALSE(settings.SetInternalGaugeLimits(QStringLiteral("TEMP"), 0, INFINITY));
    const QString path = folder.path(QStringLiteral("out.zsf"));
    ASSERT_TRUE(settings.Save(path));
    EXPECT_TRUE(SettingsFolder::read(path).contains("<QVgaugeMin/>"));
}

TEST_F(SettingsSave, FailedSaveIsReportedAndLeavesTheOldFile) {
    const QString path = folder.write(QStringLiteral("out.zsf"), "previous content");
    settings.failWrite = true;
    EXPECT_FALSE(settings.Save(path));
    // LastSaveError holds the writer's text, and the debug log names the path followed by that
    // text.
    EXPECT_EQ(settings.LastSaveError(), QStringLiteral("disk full"));
    EXPECT_EQ(SettingsFolder::read(path), QByteArray("previous content"));
    EXPECT_TRUE(debug.contains(QStringLiteral("Failed to save settings file ") + path +
                               QStringLiteral(": disk full")));

    // Usable again: the next idle save writes.
    settings.failWrite = false;
    // A failed Save does not leave the store marked busy, so the next SaveIfIdle writes.
    EXPECT_TRUE(settings.SaveIfIdle(path));
    EXPECT_TRUE(SettingsFolder::read(path).startsWith("<QVguisettings"));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SettingsSave, SaveToAMissingFolderFails) {
    const QString path = folder.path(QStringLiteral("no/such/folder/out.zsf"));
    EXPECT_FALSE(settings.Save(path));
    // A write into a folder that does not exist fails with a non-empty error and creates no file.
    EXPECT_FALSE(settings.LastSaveError().isEmpty());
    EXPECT_FALSE(QFile::exists(path));
}

TEST_F(SettingsSave, IdleSaveWritesNothingWhileASaveWrites) {
    const QString idlePath = folder.path(QStringLiteral("idle.zsf"));
    bool idleResult = true;
    bool nested = false;
    // Calls SaveIfIdle from inside the outer Save's write. The nested flag keeps the hook from
    // calling itself again if that inner save reaches WriteFile.
    settings.duringWrite = [&] {
        if (nested) return;
        nested = true;
        idleResult = settings.SaveIfIdle(idlePath);
    };
    EXPECT_TRUE(settings.Save(folder.path(QStringLiteral("out.zsf"))));
    // While Save is writing, SaveIfIdle returns false and writes nothing.
    EXPECT_FALSE(idleResult);
    EXPECT_FALSE(QFile::exists(idlePath));
    settings.duringWrite = nullptr;
    // Once the outer Save has finished, SaveIfIdle writes normally.
    EXPECT_TRUE(settings.SaveIfIdle(idlePath));
    EXPECT_TRUE(QFile::exists(idlePath));
}

// QDomDocument holds attributes in a hash seeded afresh in every process, so only saves
// made by two processes show whether the written order is fixed. The test starts its own
// program twice; in the child it finds the file names in this variable and saves.
const char ChildSaveJob[] = "NIMBALO_TEST_SETTINGS_SAVE_JOB";

TEST(SettingsSaveInTwoProcesses, SameDocumentGivesByteIdenticalFiles) {
    // When the variable is unset, splitting the empty text yields one element, so only a child
    // started with two paths takes the branch below.
    const QStringList job = qEnvironmentVariable(ChildSaveJob).split(QLatin1Char('|'));
    if (job.size() == 2) {
        TfrmGuiSettings settings;
        // A failed assertion in the child gives a non-zero exit code, which the parent checks.
        ASSERT_TRUE(settings.Load(job[0]));
        ASSERT_TRUE(settings.Save(job[1]));
        return;
    }

    SettingsFolder folder;
    // The source attributes are deliberately out of alphabetical order on the root, the categories
    // and the panel, so hash order and source order would differ.
    const QString source = folder.write(
        QStringLiteral("source.zsf"),
        "<QVguisettings version=\"5\" owner=\"site 4\" description=\"NIMBALO SETTINGS FILE\" "
        "b=\"1\" a=\"2\" d=\"3\" c=\"4\">"
        "<QVcategory name=\"Logging\" z=\"1\" y=\"2\" x=\"3\" w=\"4\"/>"
        "<QVcategory input=\"AN1\" name=\"AnalogInputPanelSettings\">"
        "<QVpanel measurement=\"AN1\" colour=\"red\" order=\"2\"/></QVcategory>"
        "</QVguisettings>");
    QByteArray saved[2];
    for (int run = 0; run < 2; ++run) {
        const QString target = folder.path(QStringLiteral("saved%1.zsf").arg(run));
        QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
        environment.remove(QStringLiteral("QT_HASH_SEED"));  // a fixed seed would hide the fault
        environment.insert(QLatin1String(ChildSaveJob), source + QLatin1Char('|') + target);
        QProcess child;
        child.setProcessEnvironment(environment);
        // The child reruns this test binary and runs only this test.
        child.start(QCoreApplication::applicationFilePath(),
                    {QStringLiteral("--gtest_filter=SettingsSaveInTwoProcesses.*")});
        ASSERT_TRUE(child.waitForFinished(60000));
        // On failure the child's output is attached to the message.
        ASSERT_EQ(child.exitCode(), 0) << child.readAllStandardOutput().toStdString();
        saved[run] = SettingsFolder::read(target);
    }
    ASSERT_FALSE(saved[0].isEmpty());
    EXPECT_EQ(saved[0], saved[1]);
    // The root's attributes must come out in the source's order.
    EXPECT_TRUE(saved[0].startsWith(
        "<QVguisettings version=\"5\" owner=\"site 4\" description=\"NIMBALO SETTINGS FILE\" "
        "b=\"1\" a=\"2\" d=\"3\" c=\"4\">"))
        << saved[0].constData();
}

// A store with no loaded document refuses to save and creates no file.
TEST(SettingsSaveWithoutDocument, FailsAndWritesNothing) {
    SettingsFolder folder;
    TfrmGuiSettings settings;
    EXPECT_FALSE(settings.Save(folder.path(QStringLiteral("out.zsf"))));
    EXPECT_FALSE(QFile::exists(folder.path(QStringLiteral("out.zsf"))));
}

}  // namespace
