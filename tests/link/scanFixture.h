#pragma once

#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <algorithm>
#include <map>
#include <memory>
#include <vector>

#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinters.h"
#include "fixtures/simSensor.h"
#include "fixtures/testSupport.h"
#include "link/portScanner.h"
#include "platform/keyValueStore.h"
#include "services/guiSettings.h"

// The Comms section a scan reads. The timings default to 0 so that only the
// per-rate extras of the channel remain (100 ms per character sent).
struct ScanSettings {
    int firstTryPort = 1;
    int firstTryBaud = 9600;
    int responseTimeout = 0;
    int interCharDelay = 0;
    int powerOnTime = 0;
    bool useDongle = false;
    int manualComport = 1;
    int manualBaudRate = 6;
};

// A main window with a loaded settings document, a recorded message service, a
// ports folder that is the whole COM map, and simulated sensors published on it.
// One identity query per baud rate (txRetries 0) keeps the scans short.
class ScanFixture : public ::testing::Test {
protected:
    static constexpr const char* Identity = "ID:12345 ORVANTA II 2.60 [A] PV=3";
    static constexpr const char* IdentityWithoutPrefix = "12345 ORVANTA II 2.60 [A] PV=3";
    static constexpr int Baud9600 = 5;
    static constexpr int Baud19200 = 6;
    static constexpr int Baud38400 = 7;
    static constexpr int Baud57600 = 8;

    void SetUp() override {
        setRetries(0);
        useSettings(ScanSettings{});
        mainWindow.settings = &settings;
    }

    void TearDown() override { setRetries(2); }

    static void setRetries(int retries) {
        KeyValueStore store(KeyValueStore::userStorePath());
        ASSERT_TRUE(store.open());
        ASSERT_TRUE(store.writeNumber(QStringLiteral("txRetries"), retries));
    }

    void useSettings(const ScanSettings& s) {
        const auto element = [](const QByteArray& name, int value) {
            return "<" + name + ">" + QByteArray::number(value) + "</" + name + ">";
        };
        const QByteArray xml =
            "<QVguisettings description=\"NIMBALO SETTINGS FILE\" version=\"5\">"
            "<QVcategory name=\"Comms\">" +
            element("QVfirsttryport", s.firstTryPort) + element("QVfirsttrybaud", s.firstTryBaud) +
            element("QVresponseTimeout", s.responseTimeout) +
            element("QVinterCharDelay", s.interCharDelay) +
            element("QVpowerOnTime", s.powerOnTime) + element("QVmanualComport", s.manualComport) +
            element("QVmanualBaudRate", s.manualBaudRate) + element("QVconnectToFirstSensor", 0) +
            element("QVreceiveOnly", 0) + element("QVuseDongle", s.useDongle ? 1 : 0) +
            "</QVcategory></QVguisettings>";
        const QString fileName = settingsDir.filePath(QStringLiteral("scan.zsf"));
        QFile file(fileName);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
        file.write(xml);
        file.close();
        ASSERT_TRUE(settings.Load(fileName));
    }

    // A simulated sensor published as COM<comNumber>.
    SimSensor& sensorOn(int comNumber) {
        auto& slot = sensors[comNumber];
        slot = std::make_unique<SimSensor>();
        EXPECT_FALSE(slot->slavePath().isEmpty());
        EXPECT_TRUE(slot->publish(ports.path(), comNumber));
        return *slot;
    }

    // The rates a sensor saw set after the program opened its port (at 9600).
    static std::vector<int> ratesTried(const SimSensor& sensor) {
        std::vector<int> rates = sensor.baudHistory();
        if (!rates.empty() && rates.front() == 9600) rates.erase(rates.begin());
        return rates;
    }

    // A scan visits a port when it sets a rate there other than the opening 9600.
    static bool visited(const SimSensor& sensor) { return !ratesTried(sensor).empty(); }

    static QByteArray dataLine() { return SimSensor::frame("Q,045,002.31,M,00,"); }

    PortsFolder ports;
    MessageServiceGuard messageService;
    QTemporaryDir settingsDir;
    TfrmGuiSettings settings;
    FakeMainWindow mainWindow;
    std::map<int, std::unique_ptr<SimSensor>> sensors;
};
