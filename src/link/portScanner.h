#pragma once

#include <QList>
#include <QObject>
#include <QString>
#include <QStringList>
#include <memory>
#include <vector>

#include "link/comms.h"
#include "services/deviceCommsInfo.h"

class QTimer;
class TfrmInterface;

// The search for sensors behind the scan window: lists the ports that open,
// visits them from the stored first-try port and tries the scan's five baud
// rates on each, identifying a sensor by its identity answer (two-way line) or
// by one checksum-valid data line (receive-only line). Also the manual try of
// one port at one rate. Runs on the GUI thread; its waits serve events, so the
// window's buttons and timers keep working during a scan.
class PortScanner : public QObject {
    Q_OBJECT
public:
    static constexpr int ScanBaudCount = 5;
    // 19200, 4800, 9600, 38400, 57600.
    static constexpr int ScanBaudTable[ScanBaudCount] = {6, 4, 5, 7, 8};
    static constexpr int DefaultDataWaitMs = 2000;

    enum class ManualOutcome {
        InvalidPort,   // port number below 1
        FailedToOpen,  // the port did not open
        Found,         // the sensor answered the identity query
        NotFound,      // no answer at that rate
        Recorded,      // receive-only: port and rate taken without listening
        Busy,          // a scan or another try is under way: nothing done
    };

    explicit PortScanner(QObject* owner = nullptr);
    ~PortScanner() override;

    // Lists the ports and scans them; the results replace those of the last scan.
    void Scan();
    // One port (0-based) at one baud index; a find or a receive-only record becomes
    // the only result.
    ManualOutcome TryManual(int portIndex, int baudIndex);

    // Stops the scan before its next port or baud rate; the running exchange finishes.
    void Abort() { abortRequested = true; }
    bool Aborted() const { return abortRequested; }
    // A scan or a manual try is under way.
    bool IsBusy() const { return busy; }
    bool IsScanning() const { return scanning; }

    const QStringList& Ports() const { return ports; }
    const QStringList& Statuses() const { return statuses; }
    std::vector<aDeviceCommsInfo>& Results() { return results; }
    void ClearResults() { results.clear(); }

    // The receive-only wait for a data line, per baud rate.
    void SetDataWaitMs(int ms) { dataWaitMs = ms; }
    int DataWaitMs() const { return dataWaitMs; }

    // The orders of visit, from the first-try port number and baud rate.
    static QStringList VisitOrder(const QStringList& ports, int firstTryPort);
    static QList<int> BaudOrder(int firstTryBaud);

    // The steps of a scan, for driving one port at a time. A session is the
    // channel and command layer that exist during a scan or a try.
    void BeginSession();
    void EndSession();
    TComms* Channel() const { return comms.get(); }
    bool OpenPort(int portIndex);
    void ClosePort();
    bool ScanBaudRates(aDeviceCommsInfo& record);
    bool FindSensorAtBaud(aDeviceCommsInfo& record, int baudIndex);
    bool WaitForData();
    void OnLineReceived();

    // The scan's own window parameters: 9600 baud, no parity, one stop bit, 8 bits.
    PortParams portParams{5, 0, 0, 8, 0, 0};
    QTimer* tmrTimeout;

signals:
    void scanFinished();
    void portListChanged();
    void scanningPort(const QString& name);
    void baudTryStarted(int tryNumber);

protected:
    bool event(QEvent* e) override;

private:
    class BusyScope;
    class SessionScope;

    void ScanPorts();
    void tmrTimeoutTimer();

    std::unique_ptr<TComms> comms;
    std::unique_ptr<TfrmInterface> iface;
    QStringList ports;
    QStringList statuses;
    bool abortRequested = false;
    bool busy = false;
    bool scanning = false;
    std::vector<aDeviceCommsInfo> results;
    bool dataReceived = false;
    int timeoutTag = 0;
    int dataWaitMs = DefaultDataWaitMs;
    QString notScannedText;
    QString noSensorFoundText;
};
