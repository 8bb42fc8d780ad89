/*
 * Drives a connection object's Init over a pseudo-terminal to the simulated sensor, then checks
 * what follows: the setup-mode exchange and the stream that comes after it, a hung-up line, failed
 * and then successful format reads, polled mode, and a report format that cannot be applied. Each
 * test starts from PtyConnection's preparation with the retry count stored as 0. Tests that end
 * the connection reset the pointer first and only then check that another SerialPort can open port
 * 0.
 */
#include <gtest/gtest.h>

#include <QCoreApplication>
#include <QLabel>
#include <QProgressBar>
#include <QPushButton>
#include <ctime>

#include "app/sensor.h"
#include "config/config.h"
#include "data/sensorValues.h"
#include "display/formStatus.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/sensorProfiles.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/interface.h"
#include "platform/keyValueStore.h"
#include "platform/serialPort.h"
#include "ptyConnection.h"
#include "services/guiSettings.h"
#include "widgets/drawnPicture.h"

// A connection object over a pseudo-terminal to the simulated sensor, with the
// shortest timings (0 ms response time-out and delay, one try per command).
namespace {

const QByteArray DataLine =
    SimSensor::frame("Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,");

class SensorOverPty : public ::testing::Test, protected PtyConnection {
protected:
    void SetUp() override {
        // The retry count is kept in the user key-value store, not in the loaded settings, so it
        // is written there and put back to 2 in TearDown for the tests that follow.
        setRetries(0);
        ASSERT_NO_FATAL_FAILURE(PrepareConnection(SensorProfiles::presetWind(), DataLine, 2));
    }

    void TearDown() override { setRetries(2); }

    // An ASSERT here returns only from this helper: a failed write marks the test failed, but
    // SetUp goes on.
    static void setRetries(int retries) {
        KeyValueStore store(KeyValueStore::userStorePath());
        ASSERT_TRUE(store.open());
        ASSERT_TRUE(store.writeNumber(QStringLiteral("txRetries"), retries));
    }

    int init() { return connection->Init(&info, mainWindow.GetRegistryHandler()); }

    // True when a second SerialPort can open port index 0, the one info.portIndex names; release
    // lets it go again so later checks can open it too.
    static bool portFree() {
        SerialPort other;
        const bool opened = other.open(0) >= 0;
        other.release();
        return opened;
    }

    // Held by pointer so a test can destroy the connection part way through and then look at the
    // port and the program end.
    std::unique_ptr<TfrmSensor> connection = std::make_unique<TfrmSensor>();
};

TEST_F(SensorOverPty, TwoWayConnectionReadsInSetupModeThenShowsTheStream) {
    ASSERT_EQ(init(), ERR_NONE);

    // Commands in the order the sensor heard them: setup mode is left before the first read and
    // again after the last.
    const QList<QByteArray> heard = sensor.heardCommands();
    ASSERT_GE(heard.size(), 4);
    EXPECT_EQ(heard[0], "EXIT") << "setup mode is left before the first read";
    EXPECT_TRUE(heard.contains("REPORT"));
    EXPECT_TRUE(heard.contains("MSGMODE"));
    EXPECT_EQ(heard.back(), "EXIT");
    EXPECT_FALSE(sensor.inSetupMode());
    EXPECT_GE(mainWindow.progressSteps, 3);

    QStringList fields;
    connection->Config()->GetReportFields(fields);
    EXPECT_EQ(fields.size(), 10);
    ASSERT_NE(connection->Status(), nullptr);
    EXPECT_TRUE(connection->Status()->isVisible());
    EXPECT_FALSE(connection->Status()->ProgressBarGrabConfig->isVisible());
    EXPECT_EQ(connection->Status()->Mode(), MODE_CONNECTED);
    EXPECT_FALSE(connection->IsFinished());

    TfrmSensorValues* store = connection->SensorValues();
    // At two lines a second, three lines take about 1.5 s of the 5000 ms; the temperature field
    // "+021.30" of DataLine then reads as 21.3.
    ASSERT_TRUE(waitUntil([&] { return store->GetLineNumber() >= 3; }, 5000));
    double temperature = 0.0;
    FieldUnit unit;
    EXPECT_EQ(store->GetTemp(temperature, unit), ERR_NONE);
    EXPECT_DOUBLE_EQ(temperature, 21.3);

    connection->Status()->BitBtnDisconnect->click();
    EXPECT_TRUE(connection->IsFinished());
    // Events are run before counting, so that the close notice has reached the fake main window.
    QCoreApplication::processEvents();
    EXPECT_EQ(mainWindow.handle.connectionClosedEvents, 1);
    connection.reset();
    EXPECT_TRUE(portFree());
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(SensorOverPty, UnpluggedAdapterStopsTheLinesWithoutABusyLoopAndStillDisconnects) {
    ASSERT_EQ(init(), ERR_NONE);
    TfrmSensorValues* store = connection->SensorValues();
    ASSERT_TRUE(waitUntil([&] { return store->GetLineNumber() >= 2; }, 5000));

    sensor.hangUp();
    // std::clock counts this process's CPU time, so 2 s of event processing must cost under 0.6 s
    // of CPU.
    const std::clock_t cpuBefore = std::clock();
    processEventsFor(2000);
    const double cpuSeconds = double(std::clock() - cpuBefore) / CLOCKS_PER_SEC;
    EXPECT_LT(cpuSeconds, 0.6) << "the receive thread must not spin on a hung-up line";

    // Two rate periods: the first may still count lines from before the plug was pulled.
    store->TimerDataRateTimer();
    store->TimerDataRateTimer();
    EXPECT_EQ(store->GetDataRate(), 0.0);
    double temperature = 0.0;
    FieldUnit unit;
    EXPECT_EQ(store->GetTemp(temperature, unit), ERR_NO_VALID_VALUE) << "values go stale";
    // Called directly so that the labels refresh now instead of on the next clock tick.
    connection->Status()->TimerClockTimer();
    EXPECT_EQ(connection->Status()->LabelDataRate->text(), "0.00Hz");
    EXPECT_FALSE(connection->Status()->ImageBadConnection->isHidden());

    connection->Status()->BitBtnDisconnect->click();
    EXPECT_TRUE(connection->IsFinished());
    connection.reset();
}

TEST_F(SensorOverPty, ReadSucceedsAfterAFailedOne) {
    sensor.setUnitId("Z");  // the first setup-mode command goes unanswered
    // Once any heard command starts with "**", the unit id goes back to "A", so a later read is
    // answered and exactly one failure is logged.
    sensor.setReceiveHandler([](SimSensor& s, const QByteArray&) {
        for (const QByteArray& command : s.heardCommands()) {
            if (command.startsWith("**")) s.setUnitId("A");
        }
    });
    SystemDebugCapture debug;
    ASSERT_EQ(init(), ERR_NONE);
    EXPECT_EQ(debug.lines().count("Could not auto-retrieve format specifier"), 1);
    EXPECT_FALSE(sensor.inSetupMode());
    EXPECT_TRUE(connection->Status()->isVisible());
}

TEST_F(SensorOverPty, TenFailedReadsEndTheConnectSilentlyAndFreeThePort) {
    sensor.setUnitId("Z");
    SystemDebugCapture debug;
    // Every read attempt fails, so the debug output holds ConfigReadAttempts failures, no box is
    // shown, and the connection reports itself finished.
    EXPECT_EQ(init(), ERR_LINE_COUNT);
    EXPECT_EQ(debug.lines().count("Could not auto-retrieve format specifier"),
              TfrmSensor::ConfigReadAttempts);
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_TRUE(connection->IsFinished());
    connection.reset();
    EXPECT_TRUE(portFree());
}

TEST_F(SensorOverPty, PolledModeEndsTheProgramWithItsBoxAfterReleasingThePort) {
    sensor.setValue("MSGMODE", "POLL");
    // The cleaning exit records each status it is given; the one it replaces is put back at the
    // end of the test.
    auto cleaning = std::make_unique<CleaningProgramExit>();
    CleaningProgramExit* ends = cleaning.get();
    std::unique_ptr<ProgramExit> previous = setProgramExit(std::move(cleaning));

    EXPECT_EQ(init(), TfrmSensor::ProgramEnded);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, "Error");
    EXPECT_EQ(boxes->shown[0].text,
              "Device is in POLLed mode. Device must be reconfigured to CONTinuous mode for use "
              "with this program.");
    EXPECT_EQ(ends->statuses, std::vector<int>{1});
    EXPECT_FALSE(connection->Channel()->RxServiceRunning());
    EXPECT_TRUE(portFree()) << "the port is released before the program ends";
    connection.reset();
    setProgramExit(std::move(previous));
}

TEST_F(SensorOverPty, ReportFormatThatCannotBeAppliedIsAFailedConnect) {
    // Answers whose comma counts differ keep the stored format, which lacks units.
    sensor.setValue("REPORT", "NODE,DIR,SPEED,CHECK");
    sensor.setValue("UNITS", "-");
    TRegistryHandler* registry = mainWindow.GetRegistryHandler();
    registry->WriteString(QStringLiteral("report"), QStringLiteral("NODE,DIR,SPEED,CHECK"));
    registry->WriteString(QStringLiteral("reportUnitsDef"), QStringLiteral("-"));

    EXPECT_EQ(init(), ERR_REPORT_FIELD_COUNT);
    EXPECT_FALSE(connection->Status()->isVisible());
    registry->WriteString(QStringLiteral("report"), QLatin1String(TFormConfig::PresetReport));
    registry->WriteString(QStringLiteral("reportUnitsDef"),
                          QLatin1String(TFormConfig::PresetUnits));
}

}  // namespace
