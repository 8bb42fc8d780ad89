#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QDialog>
#include <QFile>
#include <QPushButton>
#include <QTimer>
#include <chrono>
#include <optional>

#include "app/startupTestSupport.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "platform/serialPort.h"

// Closing the main window while a connection reads the sensor's configuration,
// through the program's own start and message loop.
namespace {

using std::chrono::milliseconds;
using std::chrono::steady_clock;

constexpr int ResponseTimeoutMs = 300;
// The channel's answer wait at the 9600 baud the scan finds: the time-out and
// the allowance for the rate.
constexpr int ResponseWaitMs = ResponseTimeoutMs + 5000000 / 9600;
// Leaving setup mode once stopped: the one-second settle, then "\rEXIT\r" twice at
// 100 ms a character, without waiting for answers.
constexpr int LeaveSetupModeMs = 1000 + 12 * 100;
constexpr int SlackMs = 800;

// The windows shown once it starts watching.
class ShownWindows : public QObject {
public:
    bool watching = false;
    QStringList shown;

protected:
    bool eventFilter(QObject* watched, QEvent* event) override {
        if (watching && event->type() == QEvent::Show) {
            auto* widget = qobject_cast<QWidget*>(watched);
            if (widget && widget->isWindow()) {
                shown.append(widget->objectName() + QLatin1Char(' ') +
                             widget->metaObject()->className());
            }
        }
        return false;
    }
};

class CloseWhileConnecting : public StartupTest {
protected:
    void SetUp() override {
        // The scan window really runs and closes itself at the first sensor found.
        boxes->user = [](QDialog& dialog) {
            waitUntil([&dialog] { return !dialog.isVisible(); }, 60000);
        };
        ASSERT_TRUE(sensor.publish(ports.path(), 1));
        const SensorProfile profile = SensorProfiles::presetWind();
        sensor.setIdentity(profile.identity);
        sensor.setAnswers(profile.answers);
        sensor.streamLine(
            SimSensor::frame("Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,"), 2);
        // The sensor is on COM1: the close saves that port as the first to try.
        writeSettings({{"QVconnectToFirstSensor", "1"},
                                  {"QVfirsttryport", "5"},
                                  {"QVinterCharDelay", "0"},
                                  {"QVresponseTimeout", QByteArray::number(ResponseTimeoutMs)}});
    }

    PortsFolder ports;
    SimSensor sensor;
};

TEST_F(CloseWhileConnecting, CloseDuringTheConfigurationReadEndsTheProgramWithThePortFree) {
    entry = std::make_unique<TProgramEntry>(moduleFileName(), QStringList{});
    ShownWindows windows;
    qApp->installEventFilter(&windows);
    std::optional<steady_clock::time_point> closedAt;
    qsizetype heardAtClose = 0;
    QTimer closer;
    closer.setInterval(10);
    QObject::connect(&closer, &QTimer::timeout, [&] {
        const QList<QByteArray> heard = sensor.heardCommands();
        if (closedAt || !heard.contains("REPORT")) return;
        heardAtClose = heard.size();
        windows.watching = true;
        closedAt = steady_clock::now();
        entry->MainWindow()->close();
    });
    QTimer::singleShot(0, [&] {
        closer.start();
        entry->MainWindow()->buScan->click();
    });
    const bool ended = runUntilClosed(40000);
    const auto endedAt = steady_clock::now();
    closer.stop();
    qApp->removeEventFilter(&windows);

    ASSERT_TRUE(ended) << "the program kept running after the close";
    ASSERT_TRUE(closedAt) << "the configuration read never began";
    const auto afterClose =
        std::chrono::duration_cast<milliseconds>(endedAt - *closedAt).count();
    // The exchange under way at the close ends, setup mode is left, the port freed.
    EXPECT_LE(afterClose, ResponseWaitMs + LeaveSetupModeMs + SlackMs);

    SerialPort other;
    EXPECT_GE(other.open(0), 0) << "the port is free as soon as the program has ended";
    other.release();

    EXPECT_FALSE(sensor.inSetupMode()) << "the sensor streams again";
    const QList<QByteArray> afterwards = sensor.heardCommands().mid(heardAtClose);
    ASSERT_FALSE(afterwards.isEmpty());
    EXPECT_EQ(afterwards.back(), "EXIT");
    // At most the exchange under way at the close still goes out.
    QList<QByteArray> asked;
    for (const QByteArray& command : afterwards) {
        if (command != "EXIT") asked.append(command);
    }
    EXPECT_LE(asked.size(), 1) << asked.join(' ').toStdString();

    EXPECT_TRUE(windows.shown.isEmpty()) << windows.shown.join(", ").toStdString();
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_EQ(entry->MainWindow()->Connection(), nullptr);

    // The close saved the settings as a normal close does.
    QFile saved(workingCopy());
    ASSERT_TRUE(saved.open(QIODevice::ReadOnly));
    EXPECT_TRUE(saved.readAll().contains("<QVfirsttryport>1</QVfirsttryport>"));
}

}  // namespace
