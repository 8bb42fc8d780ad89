// The whole road of a data line: simulated sensor, serial line, receive thread,
// WM_LINE_RECEIVED, the store's pass, the log file and the getters.
#include <QFile>

#include "data/logFileWriter.h"
#include "fixtures/testSupport.h"
#include "link/comms.h"
#include "liveDataFixture.h"

namespace {

TEST_F(LiveData, LinesFromThePortReachTheGettersAndTheLog) {
    useProfile(SensorProfiles::presetWind());
    const QString logPath = dir.filePath(QStringLiteral("road.log"));
    logTo(logPath);

    PortsFolder ports;
    SimSensor sensor;
    ASSERT_TRUE(sensor.publish(ports.path(), 3));
    TComms comms(nullptr, 300, 0);
    PortParams params{9, 0, 0, 8, 0, 0};  // 115200 baud
    ASSERT_EQ(comms.Init(2, &params, 0), ERR_NONE);
    TfrmInterface commandLayer;
    commandLayer.SetComms(&comms);
    auto store = makeStore(&commandLayer);
    ASSERT_EQ(commandLayer.StartRxService(store.get()), ERR_NONE);
    ASSERT_EQ(commandLayer.SetRxServiceMode(RX_MODE_DATA), ERR_NONE);
    ASSERT_TRUE(waitUntil([&] { return sensor.portOpenedByProgram(); }, 5000));

    sensor.streamLine(SimSensor::frame("Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,"),
                      50);
    const bool arrived = waitUntil([&] { return store->GetLineNumber() >= 5; }, 10000);
    sensor.streamLine({}, 0);
    comms.StopRxService();
    QCoreApplication::processEvents();
    ASSERT_TRUE(arrived);

    double speed = 0;
    FieldUnit unit;
    EXPECT_EQ(store->GetSpeed(speed, unit), ERR_NONE);
    EXPECT_DOUBLE_EQ(speed, 2.31);
    EXPECT_TRUE(unit == (FieldUnit{"SPEED", 0}));
    QString status;
    EXPECT_EQ(store->GetStatus(status), ERR_NONE);
    EXPECT_EQ(status, QStringLiteral("0000"));
    EXPECT_TRUE(store->IsLoggingOk());

    // One record per accepted line, counted from 000000, without the LF that
    // leads each line after the first.
    QFile log(LogFileWriter::numberedPath(logPath, 0));
    ASSERT_TRUE(log.open(QIODevice::ReadOnly));
    const QList<QByteArray> records = log.readAll().split('\n');
    ASSERT_EQ(records.size(), store->GetLineNumber() + 2);  // header, records, empty tail
    EXPECT_EQ(records[0], "Header\r");
    EXPECT_TRUE(records[1].startsWith("000000,\x02Q,045,"));
    EXPECT_TRUE(records[2].startsWith("000001,\x02Q,045,"));
}

}  // namespace
