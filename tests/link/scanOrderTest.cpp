#include "link/scanFixture.h"

// The order in which a scan visits ports and tries baud rates.
namespace {

struct VisitCase {
    QStringList ports;
    int firstTryPort;
    QStringList expected;
};

TEST(ScanVisitOrder, StartsAtTheFirstTryPortAndWrapsAround) {
    const VisitCase cases[] = {
        {{"COM1", "COM3", "COM4"}, 3, {"COM3", "COM4", "COM1"}},
        {{"COM1", "COM3", "COM4"}, 4, {"COM4", "COM1", "COM3"}},
        {{"COM1", "COM3", "COM4"}, 1, {"COM1", "COM3", "COM4"}},
        // Not listed: from the first port.
        {{"COM1", "COM3", "COM4"}, 2, {"COM1", "COM3", "COM4"}},
        {{"COM2", "COM10"}, 1, {"COM2", "COM10"}},
        {{}, 3, {}},
    };
    for (const VisitCase& c : cases) {
        EXPECT_EQ(PortScanner::VisitOrder(c.ports, c.firstTryPort), c.expected)
            << "first try COM" << c.firstTryPort;
    }
}

TEST(ScanBaudOrder, StartsAtTheFirstTryRateAndWrapsAround) {
    const std::pair<int, QList<int>> cases[] = {
        {38400, {38400, 57600, 19200, 4800, 9600}},
        {9600, {9600, 38400, 57600, 19200, 4800}},
        {19200, {19200, 4800, 9600, 38400, 57600}},
        {57600, {57600, 19200, 4800, 9600, 38400}},
        // A rate outside the five, or none at all: 19200 first.
        {115200, {19200, 4800, 9600, 38400, 57600}},
        {110, {19200, 4800, 9600, 38400, 57600}},
        {12345, {19200, 4800, 9600, 38400, 57600}},
        {0, {19200, 4800, 9600, 38400, 57600}},
    };
    for (const auto& [firstTry, expected] : cases) {
        QList<int> rates;
        for (const int index : PortScanner::BaudOrder(firstTry)) {
            rates.append(SerialPort::BaudRates[index]);
        }
        EXPECT_EQ(rates, expected) << "first try " << firstTry;
    }
}

using ScanOrder = ScanFixture;

// Each sensor answers at the first rate tried, so the visit order shows as the
// order in which the sensors heard their identity query.
TEST_F(ScanOrder, SensorsSeeVisitsFromTheFirstTryPortOnwards) {
    ScanSettings s;
    s.firstTryPort = 3;
    useSettings(s);
    for (const int com : {1, 3, 4}) sensorOn(com).setIdentity(Identity);

    PortScanner scanner;
    scanner.Scan();

    EXPECT_EQ(scanner.Ports(), QStringList({"COM1", "COM3", "COM4"}));
    std::vector<std::pair<std::chrono::steady_clock::time_point, int>> firstHeard;
    for (const int com : {1, 3, 4}) {
        const auto heard = sensors[com]->received();
        ASSERT_FALSE(heard.empty()) << "COM" << com << " was not visited";
        firstHeard.push_back({heard.front().at, com});
    }
    std::sort(firstHeard.begin(), firstHeard.end());
    EXPECT_EQ(firstHeard[0].second, 3);
    EXPECT_EQ(firstHeard[1].second, 4);
    EXPECT_EQ(firstHeard[2].second, 1);

    ASSERT_EQ(scanner.Results().size(), 3u);
    EXPECT_EQ(scanner.Results()[0].portIndex, 2);
    EXPECT_EQ(scanner.Results()[1].portIndex, 3);
    EXPECT_EQ(scanner.Results()[2].portIndex, 0);
}

// Receive-only with nothing to hear: every rate is tried, in order, for a short wait.
TEST_F(ScanOrder, SensorSeesTheRatesFromTheFirstTryRateOnwards) {
    mainWindow.receiveOnly = true;
    const std::pair<int, std::vector<int>> cases[] = {
        {38400, {38400, 57600, 19200, 4800, 9600}},
        {115200, {19200, 4800, 9600, 38400, 57600}},
    };
    for (const auto& [firstTry, expected] : cases) {
        ScanSettings s;
        s.firstTryBaud = firstTry;
        useSettings(s);
        const SimSensor& sensor = sensorOn(1);
        PortScanner scanner;
        scanner.SetDataWaitMs(150);
        scanner.Scan();
        EXPECT_EQ(ratesTried(sensor), expected) << "first try " << firstTry;
        EXPECT_TRUE(scanner.Results().empty());
    }
}

}  // namespace
