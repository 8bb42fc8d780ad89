#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>

#include "link/comms.h"
#include "services/deviceCommsInfo.h"

class QTimer;
class TComms;
class TFormConfig;
class TFormConfigWindow;
class TFormStatus;
class TfrmGuiSettings;
class TfrmInterface;
class TfrmReportingFormat;
class TfrmSensorValues;
class TLanguage;
class TRegistryHandler;

// One sensor connection: it creates and links everything a connection needs
// (channel, command layer, configuration, reporting format, live-data store and
// live display), opens the port, brings the sensor's configuration in, starts
// the live display and switches the receive service to the data stream. Freed
// as a whole when the connection ends. Never shown.
class TfrmSensor : public QObject {
    Q_OBJECT
public:
    static constexpr int ConfigReadAttempts = 10;
    static constexpr int TimerIntervalMs = 175;
    // Init's result when the program was told to end (only seen when the end is recorded).
    static constexpr int ProgramEnded = -1;
    // Init's result when the set-up was cancelled.
    static constexpr int SetUpCancelled = -2;

    explicit TfrmSensor(QObject* owner = nullptr);
    ~TfrmSensor() override;

    // Sets the connection up: 0, the channel's open result when the port does not
    // open, ERR_LINE_COUNT after ten failed configuration reads, or the reporting
    // format's error. On a non-zero result the caller frees the object. Polled
    // message mode and a parameter file that cannot configure the connection end
    // the program. Exceptions pass to the caller.
    int Init(const aDeviceCommsInfo* deviceInfo, TRegistryHandler* registry);
    // Stops a set-up under way (it may be waiting in an exchange): no further
    // exchange goes out except leaving setup mode, no window is shown, and Init
    // returns SetUpCancelled.
    void Cancel();
    bool IsCancelled() const { return cancelled; }
    // Neither the configuration window nor the live-display window is visible.
    bool IsFinished() const;
    int OpenPort();
    // A line in the object's own memo.
    void ShowDebugText(const QString& text);

    const aDeviceCommsInfo* DeviceInfo() const { return deviceInfo.get(); }
    QString Caption() const { return caption; }
    QStringList MemoLines() const { return memo; }
    TComms* Channel() const { return channel.get(); }
    TfrmInterface* CommandLayer() const { return commandLayer; }
    TfrmReportingFormat* ReportingFormat() const { return reportingFormat; }
    TFormConfig* Config() const { return config; }
    TFormConfigWindow* ConfigWindow() const { return configWindow; }
    TFormStatus* Status() const { return status; }
    TfrmSensorValues* SensorValues() const { return sensorValues; }
    // The power-on wait OpenPort passes to the channel.
    int PowerOnWait() const;

    QTimer* Timer1;

private:
    int ReadConfigurationFromSensor();
    int ReadConfigurationFromFile();
    int StartLiveDisplay();
    // A box, then the end of the program (which returns only when it is recorded).
    void EndProgram(const QString& caption, const QString& text);

    std::unique_ptr<aDeviceCommsInfo> deviceInfo;
    TfrmSensorValues* sensorValues = nullptr;
    PortParams portParams;
    TLanguage* language = nullptr;
    std::unique_ptr<TComms> channel;
    TfrmReportingFormat* reportingFormat = nullptr;
    TfrmInterface* commandLayer = nullptr;
    TFormConfig* config = nullptr;
    TFormConfigWindow* configWindow = nullptr;
    TFormStatus* status = nullptr;
    TfrmGuiSettings* settings = nullptr;
    bool useDongle = false;
    int powerOnTime = 0;
    bool cancelled = false;

    QString caption;
    QStringList memo;
};
