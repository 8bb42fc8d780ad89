#pragma once

#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QLocale>
#include <QTemporaryDir>
#include <QTimer>
#include <memory>

#include "app/main.h"
#include "app/programEntry.h"
#include "fixtures/fakeServices.h"
#include "platform/clock.h"
#include "services/settingsTestSupport.h"

// A program folder holding copies of the shipped files, an empty data home, and
// the message, exit and clock services recorded; the working directory, the data
// home and the number locale are put back afterwards.
class StartupTest : public ::testing::Test {
protected:
    StartupTest()
        : previousDir(QDir::currentPath()),
          previousDataHome(qgetenv("XDG_DATA_HOME")),
          previousClock(setClockSource({})) {
        const QDir shipped(QCoreApplication::applicationDirPath());
        for (const char* name :
             {"translations.xml", "NimbaloDefaultSettings.zsf", "corvelDeviceUnits.zdu"}) {
            QFile::copy(shipped.filePath(QLatin1String(name)), programFile(QLatin1String(name)));
        }
        qputenv("XDG_DATA_HOME", dataHome().toLocal8Bit());
    }

    ~StartupTest() override {
        entry.reset();
        QDir::setCurrent(previousDir);
        qputenv("XDG_DATA_HOME", previousDataHome);
        setClockSource(previousClock);
        QLocale::setDefault(QLocale::c());
    }

    QString programFolder() const { return program.path(); }
    QString programFile(const QString& name) const { return program.filePath(name); }
    QString moduleFileName() const { return programFile(QStringLiteral("nimbalo")); }
    QString dataHome() const { return home.filePath(QStringLiteral("data")); }
    QString settingsFolder() const {
        return dataHome() + QStringLiteral("/CorvelAppsData/Nimbalo");
    }
    QString workingCopy() const {
        return settingsFolder() + QStringLiteral("/NimbaloLastSettings.zsf");
    }

    void writeFile(const QString& path, const QByteArray& content) const {
        QDir().mkpath(QFileInfo(path).path());
        QFile file(path);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate)) << path.toStdString();
        file.write(content);
    }
    void writeWorkingCopy(const QByteArray& content) const { writeFile(workingCopy(), content); }
    // The shipped settings with the given element values replaced, as the working copy.
    void writeSettings(const QList<std::pair<QByteArray, QByteArray>>& values) const {
        QFile shipped(programFile(QStringLiteral("NimbaloDefaultSettings.zsf")));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QByteArray text = shipped.readAll();
        for (const auto& [key, value] : values) {
            const QByteArray open = "<" + key + ">";
            const qsizetype from = text.indexOf(open);
            ASSERT_GE(from, 0) << key.constData();
            const qsizetype to = text.indexOf("<", from + open.size());
            text.replace(from + open.size(), to - from - open.size(), value);
        }
        writeWorkingCopy(text);
    }
    void writeDefaultFile(const QByteArray& content) const {
        writeFile(programFile(QStringLiteral("NimbaloDefaultSettings.zsf")), content);
    }

    // Runs the start-up; the main window, or null when the program was ended.
    TFormMain* start(const QStringList& arguments = {}) {
        entry = std::make_unique<TProgramEntry>(moduleFileName(), arguments);
        return entry->CreateWindows() ? entry->MainWindow() : nullptr;
    }

    // Runs the program as its entry does until the main window closes; false when it
    // was still running after timeoutMs and its message loop was ended.
    bool runUntilClosed(int timeoutMs) {
        bool gaveUp = false;
        QTimer watchdog;
        watchdog.setSingleShot(true);
        QObject::connect(&watchdog, &QTimer::timeout, [&gaveUp] {
            gaveUp = true;
            QCoreApplication::exit(1);
        });
        watchdog.start(timeoutMs);
        entry->Run();
        return !gaveUp;
    }

    MessageServiceGuard boxes;
    ProgramExitGuard exits;
    std::unique_ptr<TProgramEntry> entry;

private:
    QTemporaryDir program;
    QTemporaryDir home;
    QString previousDir;
    QByteArray previousDataHome;
    ClockSource previousClock;
};

// Comms and General sections with a recognisable first-try port and a language.
inline QByteArray settingsWith(int firstTryPort, int language = 0,
                               const QByteArray& description = "NIMBALO SETTINGS FILE",
                               const QByteArray& version = "5") {
    return settingsXml(
        "<QVcategory name=\"Comms\"><QVfirsttryport>" + QByteArray::number(firstTryPort) +
            "</QVfirsttryport><QVconnectToFirstSensor>0</QVconnectToFirstSensor>"
            "<QVreceiveOnly>0</QVreceiveOnly><QVuseDongle>0</QVuseDongle></QVcategory>"
            "<QVcategory name=\"General\"><QVlanguage>" +
            QByteArray::number(language) + "</QVlanguage></QVcategory>",
        description, version);
}
