#pragma once

#include <gtest/gtest.h>

#include <QByteArray>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "services/deviceCommsInfo.h"
#include "services/guiSettings.h"

// What a connection object over a pseudo-terminal needs around it: the shipped
// settings without waits between characters or for answers, a fake main window,
// recorded boxes and program ends, and the simulated sensor on COM1 at 19200 baud.
class PtyConnection {
protected:
    // Call with ASSERT_NO_FATAL_FAILURE: the sensor speaks profile and streams
    // framedLine linesPerSecond times a second.
    void PrepareConnection(const SensorProfile& profile, const QByteArray& framedLine,
                           int linesPerSecond) {
        QFile shipped(QStringLiteral("NimbaloDefaultSettings.zsf"));
        ASSERT_TRUE(shipped.open(QIODevice::ReadOnly));
        QString text = QString::fromUtf8(shipped.readAll());
        for (const char* key : {"QVresponseTimeout", "QVinterCharDelay"}) {
            text.replace(QRegularExpression(QStringLiteral("<%1>[^<]*<").arg(key)),
                         QStringLiteral("<%1>0<").arg(key));
        }
        const QString path = folder.filePath(QStringLiteral("quick.zsf"));
        QFile quick(path);
        ASSERT_TRUE(quick.open(QIODevice::WriteOnly));
        quick.write(text.toUtf8());
        quick.close();
        ASSERT_TRUE(settings.Load(path));
        mainWindow.settings = &settings;

        ASSERT_TRUE(sensor.publish(ports.path(), 1));
        sensor.setIdentity(profile.identity);
        sensor.setAnswers(profile.answers);
        sensor.streamLine(framedLine, linesPerSecond);
        info.portIndex = 0;
        info.baudIndex = 6;
        info.baudText = QStringLiteral("19200");
        info.identity = QString::fromLatin1(profile.identity).mid(3);
        info.mode = MODE_CONNECTED;
    }

    QTemporaryDir folder;
    TfrmGuiSettings settings;
    FakeMainWindow mainWindow;
    MessageServiceGuard boxes;
    ProgramExitGuard exits;
    PortsFolder ports;
    SimSensor sensor;
    aDeviceCommsInfo info;
};
