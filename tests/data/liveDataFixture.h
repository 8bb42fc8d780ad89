#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QCoreApplication>
#include <QEvent>
#include <QString>
#include <QTemporaryDir>
#include <deque>
#include <functional>
#include <memory>

#include "config/config.h"
#include "config/reportingFormat.h"
#include "data/sensorValues.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinting.h"
#include "fixtures/scriptedInterface.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "link/interface.h"
#include "platform/windowMessages.h"
#include "services/guiSettings.h"

// A data line as the receive queue holds it: framed, without its CR LF.
inline QString queued(const QByteArray& payload, const QByteArray& before = {}) {
    return QString::fromLatin1(before + SimSensor::frame(payload).chopped(2));
}

// A command layer whose receive queue the test fills; onPop runs after each pop.
class QueuedLines : public TfrmInterface {
public:
    int GetRxLineCount(int& count) override {
        if (popping) nestedPass = true;
        count = static_cast<int>(lines.size());
        return ERR_NONE;
    }
    int PopRxLine(QString& line) override {
        if (lines.empty()) return ERR_NO_RX_LINE;
        line = lines.front();
        lines.pop_front();
        if (onPop) {
            popping = true;
            onPop(line);
            popping = false;
        }
        return ERR_NONE;
    }

    std::deque<QString> lines;
    std::function<void(const QString&)> onPop;
    bool popping = false;
    bool nestedPass = false;  // a pass started while another was popping
};

// The main window's shared objects with the shipped default settings, and a
// configuration read from a sensor profile with its reporting-format table.
class LiveData : public ::testing::Test {
protected:
    void SetUp() override {
        ASSERT_TRUE(settings.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
        mainWindow.settings = &settings;
    }

    void useProfile(const SensorProfile& profile) {
        io = std::make_unique<ScriptedInterface>(profile);
        config.SetConnection(MODE_CONNECTED, QString::fromLatin1(profile.identity).mid(3));
        config.SetInterface(io.get());
        ASSERT_TRUE(config.ReadDeviceSettings());
        config.SetReportingFormat(&table);
        ASSERT_EQ(config.ApplyReportFormat(), ERR_NONE);
    }
    void useFormat(const QByteArray& report, const QByteArray& units) {
        SensorProfile profile = SensorProfiles::presetWind();
        profile.answers["REPORT"] = {"REPORT = " + report};
        profile.answers["UNITS"] = {"UNITS = " + units};
        useProfile(profile);
        ASSERT_EQ(config.Report(), QString::fromLatin1(report));
    }
    // Logging on, into the test's folder, with the other settings as given.
    void logTo(const QString& path, bool rotate = true, int entriesPerFile = 3600) {
        settings.SetLoggingEnabled(true);
        settings.SetLogFileLocation(path);
        settings.SetRotateFiles(rotate);
        settings.SetNumLogsPerFile(entriesPerFile);
        settings.SetAddTimeStamp(false);
        settings.SetUserHeader(QStringLiteral("Header"));
    }
    std::unique_ptr<TfrmSensorValues> makeStore(TfrmInterface* lines) {
        return std::make_unique<TfrmSensorValues>(
            nullptr, lines, &table, mainWindow.GetRegistryHandler(), mainWindow.GetLanguage());
    }
    static void announce(QObject* store) {
        QCoreApplication::postEvent(store, new QEvent(WM_LINE_RECEIVED));
        QCoreApplication::sendPostedEvents(store, WM_LINE_RECEIVED);
    }

    SystemDebugCapture debugOutput;
    MessageServiceGuard boxes;
    FakeMainWindow mainWindow;
    TfrmGuiSettings settings;
    TFormConfig config;
    TfrmReportingFormat table{nullptr, &config};
    std::unique_ptr<ScriptedInterface> io;
    QTemporaryDir dir;
};
