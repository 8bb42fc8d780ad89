/*
 * Searches serial ports for a sensor. Scan lists the ports through a fresh session. ScanPorts then
 * visits them in VisitOrder, opens each with OpenPort and lets ScanBaudRates try the rates of
 * BaudOrder through FindSensorAtBaud. That method asks for an identity, or on a receive-only line
 * waits for one checksum-valid data line. BusyScope and SessionScope tie the busy flags and the
 * session to the running Scan or TryManual, so any return resets them. The data wait serves events
 * until OnLineReceived, reached through a WM_LINE_RECEIVED event, sets dataReceived, or the timer
 * sets timeoutTag.
 */
#include "link/portScanner.h"

#include <QCoreApplication>
#include <QEvent>
#include <QThread>
#include <QTimer>

#include "link/interface.h"
#include "platform/messageService.h"
#include "platform/windowMessages.h"
#include "services/debugWin.h"
#include "services/guiSettings.h"
#include "services/lang.h"
#include "services/mainServices.h"

namespace {

// The data wait serves events in steps this long, sleeping in between.
constexpr int WaitStepMs = 5;

TfrmGuiSettings* settings() { return FormMain ? FormMain->GetSettings() : nullptr; }

// Starts from the preset and lets the settings getter overwrite it; with no main form the preset
// is returned, and the getter's own result is never looked at.
int readWhole(bool (TfrmGuiSettings::*getter)(int&), int preset) {
    int value = preset;
    if (TfrmGuiSettings* store = settings()) (store->*getter)(value);
    return value;
}

bool receiveOnly() { return FormMain && FormMain->ReceiveOnly(); }
bool connectToFirst() { return FormMain && FormMain->ConnectToFirst(); }

// Without a language the key itself is shown.
QString translate(const QString& key) {
    const TLanguage* language = FormMain ? FormMain->GetLanguage() : nullptr;
    return language ? language->Translate(key) : key;
}

}  // namespace

// Sets both flags on entry and clears both on exit, so every return of Scan or TryManual leaves
// the scanner idle.
class PortScanner::BusyScope {
public:
    BusyScope(PortScanner& scanner, bool scan) : scanner_(scanner) {
        scanner_.busy = true;
        scanner_.scanning = scan;
    }
    ~BusyScope() {
        scanner_.busy = false;
        scanner_.scanning = false;
    }
    BusyScope(const BusyScope&) = delete;
    BusyScope& operator=(const BusyScope&) = delete;

private:
    PortScanner& scanner_;
};

// The channel and command layer of a scan or a try, gone whatever way it ends.
class PortScanner::SessionScope {
public:
    explicit SessionScope(PortScanner& scanner) : scanner_(scanner) { scanner_.BeginSession(); }
    ~SessionScope() { scanner_.EndSession(); }
    SessionScope(const SessionScope&) = delete;
    SessionScope& operator=(const SessionScope&) = delete;

private:
    PortScanner& scanner_;
};

// The interval is replaced by dataWaitMs at each wait.
PortScanner::PortScanner(QObject* owner) : QObject(owner), tmrTimeout(new QTimer(this)) {
    setObjectName(QStringLiteral("PortScanner"));
    tmrTimeout->setObjectName(QStringLiteral("tmrTimeout"));
    tmrTimeout->setInterval(DefaultDataWaitMs);
    // A coarse timer may fire up to 5% early and miss a line at the end of the wait.
    tmrTimeout->setTimerType(Qt::PreciseTimer);
    connect(tmrTimeout, &QTimer::timeout, this, &PortScanner::tmrTimeoutTimer);
}

// Ends any session still held, command layer first.
PortScanner::~PortScanner() { EndSession(); }

// Rotates the list to start at COM<firstTryPort>: ports COM1, COM3, COM4 with 3 give COM3, COM4,
// COM1; a number not in the list keeps the given order.
QStringList PortScanner::VisitOrder(const QStringList& ports, int firstTryPort) {
    const qsizetype found = ports.indexOf(QStringLiteral("COM") + QString::number(firstTryPort));
    const qsizetype start = found < 0 ? 0 : found;
    QStringList order;
    for (qsizetype i = 0; i < ports.size(); ++i) order.append(ports.at((start + i) % ports.size()));
    return order;
}

// Rotates ScanBaudTable to start at the entry whose rate equals firstTryBaud (the last such entry,
// or entry 0 when none matches); a match at entry 2 gives indices 5, 7, 8, 6, 4.
QList<int> PortScanner::BaudOrder(int firstTryBaud) {
    int start = 0;
    for (int i = 0; i < ScanBaudCount; ++i) {
        if (SerialPort::BaudRates[ScanBaudTable[i]] == firstTryBaud) start = i;
    }
    QList<int> order;
    for (int i = 0; i < ScanBaudCount; ++i)
        order.append(ScanBaudTable[(start + i) % ScanBaudCount]);
    return order;
}

// Replaces any earlier session; without a settings form the two timeouts are 1000 and 100.
void PortScanner::BeginSession() {
    EndSession();
    const int responseTimeout = readWhole(&TfrmGuiSettings::GetResponseTimeout, 1000);
    const int interCharDelay = readWhole(&TfrmGuiSettings::GetInterCharDelay, 100);
    comms = std::make_unique<TComms>(this, responseTimeout, interCharDelay);
    iface = std::make_unique<TfrmInterface>();
    iface->SetComms(comms.get());
}

// The command layer was given a raw pointer to the channel, so it is destroyed first.
void PortScanner::EndSession() {
    iface.reset();
    comms.reset();
}

void PortScanner::Scan() {
    // Reached from a wait of a running scan or try, a second one would pull
    // the channel from under it.
    if (busy) return;
    BusyScope busyScope(*this, true);
    results.clear();
    abortRequested = false;
    notScannedText = translate(QStringLiteral("NOT_SCANNED"));
    noSensorFoundText = translate(QStringLiteral("NO_SENSOR_FOUND"));

    {
        SessionScope session(*this);
        ports.clear();
        comms->EnumeratePorts(ports);
        // One status per port, index for index with ports, each starting as the translated
        // not-scanned text.
        statuses = QStringList();
        for (qsizetype i = 0; i < ports.size(); ++i) statuses.append(notScannedText);
        emit portListChanged();
        ScanPorts();
    }
    // Emitted after the session has ended, so Channel() is null for listeners.
    emit scanFinished();
}

void PortScanner::ScanPorts() {
    if (ports.isEmpty()) {
        messages().showMessage(QStringLiteral("Error"), QStringLiteral("No comm ports available"),
                               MessageIcon::Critical);
        return;
    }
    const int firstTryPort = readWhole(&TfrmGuiSettings::GetFirsttryport, 1);
    debugLine(QStringLiteral("First COM port to try (reg) = ") + QString::number(firstTryPort));
    const QStringList order = VisitOrder(ports, firstTryPort);

    results.clear();
    for (const QString& name : order) {
        if (abortRequested) break;
        debugLine(QStringLiteral("Scanning ") + name + QStringLiteral("..."));
        emit scanningPort(name);

        aDeviceCommsInfo record;
        bool isNumber = false;
        // COM7 gives port index 6; a name whose tail is no number gives -1.
        const int number = name.mid(3).toInt(&isNumber);
        record.portIndex = isNumber ? number - 1 : -1;

        const qsizetype position = ports.indexOf(name);
        // A port that does not open keeps its not-scanned status.
        if (OpenPort(record.portIndex)) {
            if (ScanBaudRates(record)) {
                debugLine(name + QStringLiteral(" Found ") + record.identity +
                          QStringLiteral(" @") + record.baudText);
                statuses[position] = record.identity;
                results.push_back(record);
            } else {
                statuses[position] = noSensorFoundText;
                debugLine(QStringLiteral("No sensor found"));
            }
            ClosePort();
        }
        emit portListChanged();
        // With connect-to-first set, the first port with a find ends the scan.
        if (!results.empty() && connectToFirst()) break;
    }
}

// The power-on time is passed only when a dongle is used; otherwise 0.
bool PortScanner::OpenPort(int portIndex) {
    bool useDongle = false;
    if (TfrmGuiSettings* store = settings()) store->GetUseDongle(useDongle);
    const int powerOnTime = readWhole(&TfrmGuiSettings::GetPowerOnTime, 0);
    debugLine(QStringLiteral("Opening port: COM") + QString::number(portIndex + 1));
    // A missing channel or any Init result other than ERR_NONE counts as failure, and the receive
    // service is then not started.
    if (!comms || comms->Init(portIndex, &portParams, useDongle ? powerOnTime : 0) != ERR_NONE) {
        debugLine(QStringLiteral("Failed to open port."));
        return false;
    }
    debugLine(QStringLiteral("Port open"));
    comms->StartRxService(this);
    comms->CheckPortOpen();
    return true;
}

// Stops the receive service before the port is released; nothing happens without a channel.
void PortScanner::ClosePort() {
    if (!comms) return;
    comms->PrepareClose();
    comms->StopRxService();
    comms->ReleasePort();
}

bool PortScanner::ScanBaudRates(aDeviceCommsInfo& record) {
    const int firstTryBaud = readWhole(&TfrmGuiSettings::GetFirsttrybaud, 9600);
    debugLine(QStringLiteral("First baud rate to try  = ") + QString::number(firstTryBaud));
    emit baudTryStarted(0);
    // Receive-only lines take data mode, so OnLineReceived consumes lines; otherwise command mode
    // leaves them for the exchange.
    if (iface) iface->SetRxServiceMode(receiveOnly() ? RX_MODE_DATA : RX_MODE_COMMAND);

    const QList<int> order = BaudOrder(firstTryBaud);
    // An abort is seen between rates; the first rate that finds a sensor ends the loop.
    for (int attempt = 0; attempt < order.size() && !abortRequested; ++attempt) {
        emit baudTryStarted(attempt);
        if (FindSensorAtBaud(record, order.at(attempt))) return true;
    }
    return false;
}

// Fills the record only on success, so a failed rate leaves it as it was.
bool PortScanner::FindSensorAtBaud(aDeviceCommsInfo& record, int baudIndex) {
    debugLine(QStringLiteral("FindSensorAtBaud"));
    if (!comms || !iface) return false;
    // SetBaud also drops whatever arrived at the previous rate.
    comms->SetBaud(baudIndex);
    comms->SetControlLine('S');

    if (receiveOnly()) {
        if (!WaitForData()) return false;
        record.baudIndex = baudIndex;
        record.identity = QStringLiteral("UNKNOWN_DEVICE");
        comms->GetBaudString(baudIndex, record.baudText);
        record.mode = MODE_RECEIVING;
        return true;
    }
    QString identity;
    if (iface->QueryUnit(identity) != ERR_NONE) return false;
    record.baudIndex = baudIndex;
    record.identity = identity;
    comms->GetBaudString(baudIndex, record.baudText);
    record.mode = MODE_CONNECTED;
    return true;
}

bool PortScanner::WaitForData() {
    dataReceived = false;
    timeoutTag = 0;
    // dataWaitMs is read at each wait, so SetDataWaitMs affects the next one.
    tmrTimeout->setInterval(dataWaitMs);
    tmrTimeout->start();
    // Serve the line announcements and the buttons, but do not spin a core.
    while (timeoutTag == 0 && !dataReceived) {
        QCoreApplication::processEvents(QEventLoop::AllEvents, WaitStepMs);
        if (timeoutTag == 0 && !dataReceived) QThread::msleep(WaitStepMs);
    }
    tmrTimeout->stop();
    return dataReceived;
}

void PortScanner::tmrTimeoutTimer() {
    timeoutTag = 1;
    tmrTimeout->stop();
}

void PortScanner::OnLineReceived() {
    // Only a data wait takes lines; in command mode they are answers for an exchange.
    if (!iface || !comms || comms->GetRxServiceMode() != RX_MODE_DATA) return;
    int count = 0;
    iface->GetRxLineCount(count);
    // Lines failing the checksum are dropped one by one; the first valid line ends the wait, and
    // any lines after it stay queued.
    while (count > 0) {
        QString line;
        if (iface->PopRxLine(line) != ERR_NONE) return;
        if (TfrmInterface::ValidateChecksum(line) == ERR_NONE) {
            dataReceived = true;
            return;
        }
        iface->GetRxLineCount(count);
    }
}

// A Busy call changes nothing; every other outcome first clears the results.
PortScanner::ManualOutcome PortScanner::TryManual(int portIndex, int baudIndex) {
    if (busy) return ManualOutcome::Busy;
    BusyScope busyScope(*this, false);
    results.clear();
    if (portIndex < 0) return ManualOutcome::InvalidPort;
    // An out-of-range rate returns NotFound without opening the port.
    if (baudIndex < 0 || baudIndex >= TComms::BaudCount) return ManualOutcome::NotFound;

    SessionScope session(*this);
    if (!OpenPort(portIndex)) return ManualOutcome::FailedToOpen;
    aDeviceCommsInfo record;
    record.portIndex = portIndex;
    ManualOutcome outcome = ManualOutcome::NotFound;
    // Receive-only: the record is made without listening, so Recorded says nothing about a sensor
    // being there.
    if (receiveOnly()) {
        record.baudIndex = baudIndex;
        record.identity = QStringLiteral("Unknown");
        comms->GetBaudString(baudIndex, record.baudText);
        record.mode = MODE_RECEIVING;
        outcome = ManualOutcome::Recorded;
    } else {
        iface->SetRxServiceMode(RX_MODE_COMMAND);
        if (FindSensorAtBaud(record, baudIndex)) outcome = ManualOutcome::Found;
    }
    // Found and Recorded add the record; the port is closed in all three cases before the session
    // ends.
    if (outcome != ManualOutcome::NotFound) results.push_back(record);
    ClosePort();
    return outcome;
}

bool PortScanner::event(QEvent* e) {
    // Line announcements are consumed here; other events go to QObject.
    if (e->type() == WM_LINE_RECEIVED) {
        OnLineReceived();
        return true;
    }
    return QObject::event(e);
}
