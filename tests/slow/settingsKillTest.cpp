/*
 * Checks that a settings save cut by a kill leaves the target holding either the old or the new
 * document whole. The same test body serves as the killed child: when jobOf returns a job, it
 * saves two documents to one target in turn, without end. The parent builds the two documents,
 * then runs and kills the child twelve times, and after each kill compares the target byte for
 * byte and loads it again.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QStringList>

#include "fixtures/killedChild.h"
#include "services/guiSettings.h"
#include "services/settingsTestSupport.h"

namespace {

// The child finds "first|second|target" here and saves the two documents in turn.
const char KilledSaveJob[] = "NIMBALO_TEST_KILLED_SAVE_JOB";

TEST(SettingsSaveKilled, LeavesTheOldOrTheNewFileNeverACutOne) {
    const QStringList job = KilledChild::jobOf(KilledSaveJob).split(QLatin1Char('|'));
    // In the parent the job is empty and splits into one empty entry, so only the child enters
    // here.
    if (job.size() == 3) {
        TfrmGuiSettings first;
        TfrmGuiSettings second;
        ASSERT_TRUE(first.Load(job[0]));
        ASSERT_TRUE(second.Load(job[1]));
        // reportLooping is called only once, after both documents have been saved a first time.
        for (bool reported = false;; reported = true) {
            ASSERT_TRUE(first.Save(job[2]));
            ASSERT_TRUE(second.Save(job[2]));
            if (!reported) KilledChild::reportLooping();
        }
    }

    // Two documents of the shipped size that differ in one value.
    SettingsFolder folder;
    const QString shipped =
        QCoreApplication::applicationDirPath() + QStringLiteral("/NimbaloDefaultSettings.zsf");
    const QString first = folder.path(QStringLiteral("first.zsf"));
    const QString second = folder.path(QStringLiteral("second.zsf"));
    TfrmGuiSettings settings;
    ASSERT_TRUE(settings.Load(shipped));
    ASSERT_TRUE(settings.Save(first));
    ASSERT_TRUE(settings.SetUserHeader(QStringLiteral("Saved by the second document")));
    ASSERT_TRUE(settings.Save(second));
    const QByteArray firstBytes = SettingsFolder::read(first);
    const QByteArray secondBytes = SettingsFolder::read(second);
    // Over 10000 bytes, so that a write cut part way differs in size from both documents.
    ASSERT_GT(firstBytes.size(), 10000);
    ASSERT_NE(firstBytes, secondBytes);

    const QString target = folder.path(QStringLiteral("NimbaloLastSettings.zsf"));
    // Written from the same state as second, so even a kill before the child's first save leaves
    // secondBytes.
    ASSERT_TRUE(settings.Save(target));
    KilledChild child(QStringLiteral("SettingsSaveKilled.*"), QLatin1String(KilledSaveJob));
    for (int kill = 0; kill < 12; ++kill) {
        QString error;
        ASSERT_TRUE(child.runAndKill(first + QLatin1Char('|') + second + QLatin1Char('|') + target,
                                     30, error))
            << error.toStdString();
        const QByteArray left = SettingsFolder::read(target);
        EXPECT_TRUE(left == firstBytes || left == secondBytes)
            << "kill " << kill << " left " << left.size() << " bytes";
        TfrmGuiSettings reloaded;
        EXPECT_TRUE(reloaded.Load(target)) << "kill " << kill;
    }
}

}  // namespace
