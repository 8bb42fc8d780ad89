#include <gtest/gtest.h>

#include <QComboBox>
#include <QCoreApplication>
#include <QDir>
#include <QFile>
#include <QPointer>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTimer>

#include "app/startupTestSupport.h"
#include "data/sensor.h"
#include "data/sensorValues.h"
#include "display/formStatus.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/commsInit.h"

// The whole road through the program's own windows, against the simulated
// sensor at the program's default timings: scan, connect, configuration, live
// display, logging, disconnect.
namespace {

const QByteArray Payload = "Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,";

class ConnectionRoad : public StartupTest {
protected:
    void SetUp() override {
        // The scan window really runs; it closes itself once it has found the sensor.
        boxes->user = [](QDialog& dialog) {
            waitUntil([&dialog] { return !dialog.isVisible(); }, 60000);
        };
        ASSERT_TRUE(sensor.publish(ports.path(), 1));
    }

    // The shipped settings with the given replacements.
    void writeSettings(const QList<std::pair<QByteArray, QByteArray>>& values) {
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

    PortsFolder ports;
    SimSensor sensor;
};

TEST_F(ConnectionRoad, TwoWayScanConnectLiveDataLoggingAndDisconnect) {
    const SensorProfile profile = SensorProfiles::presetWind();
    sensor.setIdentity(profile.identity);
    sensor.setAnswers(profile.answers);
    sensor.streamLine(SimSensor::frame(Payload), 2);
    writeSettings({{"QVconnectToFirstSensor", "1"}, {"QVloggingEnabled", "1"}});

    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    window->show();
    window->buScan->click();

    TfrmSensor* connection = window->Connection();
    ASSERT_NE(connection, nullptr) << "connected to the first sensor found";
    EXPECT_EQ(connection->DeviceInfo()->portIndex, 0);
    EXPECT_FALSE(sensor.inSetupMode());
    EXPECT_TRUE(sensor.heardCommands().contains("REPORT"));
    TFormStatus* status = connection->Status();
    ASSERT_TRUE(status->isVisible());
    EXPECT_EQ(status->Mode(), MODE_CONNECTED);
    EXPECT_TRUE(window->ProgressBar1->isHidden());
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);

    TfrmSensorValues* store = connection->SensorValues();
    ASSERT_TRUE(waitUntil([&] { return store->GetLineNumber() >= 3; }, 8000));
    EXPECT_TRUE(store->IsLoggingOk());
    processEventsFor(300);  // refresh ticks for the panels

    // Logging was on in the settings: the log file holds the accepted lines.
    // The shipped settings rotate the files: the file number goes before ".log".
    const QStringList logs =
        QDir(dataHome()).entryList({QStringLiteral("Nimbalo*.log")}, QDir::Files);
    ASSERT_EQ(logs.size(), 1) << logs.join(' ').toStdString();
    QFile log(dataHome() + QLatin1Char('/') + logs.front());
    ASSERT_TRUE(log.open(QIODevice::ReadOnly)) << log.fileName().toStdString();
    EXPECT_TRUE(log.readAll().contains(Payload));

    QPointer<TfrmSensor> alive(connection);
    int freed = 0;
    QObject::connect(connection, &QObject::destroyed, [&freed] { ++freed; });
    status->BitBtnDisconnect->click();
    ASSERT_TRUE(waitUntil([&] { return alive.isNull(); }, 2000));
    processEventsFor(100);
    EXPECT_EQ(freed, 1);
    EXPECT_EQ(window->Connection(), nullptr);
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsFound);
    EXPECT_TRUE(window->isVisible());
    EXPECT_EQ(window->cbConnections->count(), 1);

    for (const auto& box : boxes->shown) {
        EXPECT_EQ(box.text, "Logging has been automatically enabled.") << box.caption.toStdString();
    }
}

}  // namespace
