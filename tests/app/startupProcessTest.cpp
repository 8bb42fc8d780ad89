/*
 * Runs the built program as a separate process from a temporary folder that lacks the translations
 * file, with its working directory set to another folder that does have one. It expects the
 * program to end by itself with exit status 1 and a message naming the file on standard error. The
 * XDG data and config homes point into a third temporary folder, so the test can check what
 * start-up left there.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QProcess>
#include <QProcessEnvironment>
#include <QTemporaryDir>

namespace {

// The real program, copied into a folder without "translations.xml" and started
// from a folder that has one: it must look in its own folder, and end.
TEST(ProgramProcess, MissingTranslationsFileEndsWithStatusOneAndAClearMessage) {
    // The built program is looked up beside the test executable, so this test needs it built
    // first.
    const QDir built(QCoreApplication::applicationDirPath());
    ASSERT_TRUE(QFileInfo::exists(built.filePath(QStringLiteral("nimbalo"))))
        << "build the nimbalo program first";
    QTemporaryDir program;
    QTemporaryDir elsewhere;
    QTemporaryDir home;
    const QString binary = program.filePath(QStringLiteral("nimbalo"));
    ASSERT_TRUE(QFile::copy(built.filePath(QStringLiteral("nimbalo")), binary));
    ASSERT_TRUE(QFile::copy(built.filePath(QStringLiteral("NimbaloDefaultSettings.zsf")),
                            program.filePath(QStringLiteral("NimbaloDefaultSettings.zsf"))));
    ASSERT_TRUE(QFile::copy(built.filePath(QStringLiteral("translations.xml")),
                            elsewhere.filePath(QStringLiteral("translations.xml"))));

    QProcess process;
    QProcessEnvironment environment = QProcessEnvironment::systemEnvironment();
    environment.insert(QStringLiteral("QT_QPA_PLATFORM"), QStringLiteral("offscreen"));
    // Pointing both XDG homes into the temporary home keeps the run away from the user's real
    // settings and lets the checks below look only there.
    environment.insert(QStringLiteral("XDG_DATA_HOME"), home.filePath(QStringLiteral("data")));
    environment.insert(QStringLiteral("XDG_CONFIG_HOME"), home.filePath(QStringLiteral("config")));
    process.setProcessEnvironment(environment);
    process.setWorkingDirectory(elsewhere.path());
    process.start(binary, {});
    ASSERT_TRUE(process.waitForStarted(30000));
    // A program that is still running after a minute is killed, so no process is left behind, and
    // the assertion then reports the hang.
    const bool ended = process.waitForFinished(60000);
    if (!ended) process.kill();
    ASSERT_TRUE(ended) << "the program kept running";

    EXPECT_EQ(process.exitStatus(), QProcess::NormalExit);
    EXPECT_EQ(process.exitCode(), 1);
    const QString errors = QString::fromUtf8(process.readAllStandardError());
    EXPECT_TRUE(errors.contains(QStringLiteral("Nimbalo: Unable to read \"translations.xml\"")))
        << errors.toStdString();
    // The settings folder is expected to exist even though start-up ended, while no working copy
    // was saved in it.
    EXPECT_TRUE(QFileInfo(home.filePath(QStringLiteral("data/CorvelAppsData/Nimbalo"))).isDir());
    EXPECT_FALSE(QFileInfo::exists(
        home.filePath(QStringLiteral("data/CorvelAppsData/Nimbalo/NimbaloLastSettings.zsf"))));
}

}  // namespace
