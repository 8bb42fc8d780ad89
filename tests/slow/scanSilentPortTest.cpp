#include "link/scanFixture.h"

// A two-way scan of a port where nothing answers: every rate gets its identity
// query before the port is given up.
namespace {

using ScanSilentPort = ScanFixture;

TEST_F(ScanSilentPort, EveryRateIsAskedThenNoSensorFound) {
    SystemDebugCapture debug;
    SimSensor& sensor = sensorOn(1);
    sensor.setSilent(true);

    PortScanner scanner;
    scanner.Scan();

    EXPECT_TRUE(scanner.Results().empty());
    EXPECT_EQ(scanner.Statuses(), QStringList({"No sensor found"}));
    EXPECT_TRUE(debug.contains("No sensor found"));
    EXPECT_EQ(sensor.receivedBytes().count("%%%"), 5);
    // Each query went out at the rate of its try, from the stored 9600 onwards.
    std::vector<int> queryRates;
    for (const SimSensor::ReceivedByte& r : sensor.received()) {
        if (r.byte == '%' && (queryRates.empty() || queryRates.back() != r.baud)) {
            queryRates.push_back(r.baud);
        }
    }
    EXPECT_EQ(queryRates, std::vector<int>({9600, 38400, 57600, 19200, 4800}));
    EXPECT_FALSE(sensor.portOpenedByProgram());
}

}  // namespace
