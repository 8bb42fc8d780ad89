/*
 * Runs one serial port for the GUI thread. TComms opens and configures the port, paces writes and
 * owns a TRxThread that assembles received bytes into a shared LineAssembler; both sides lock
 * lineLock_ around it. A baud change bumps discardGeneration_, so a chunk read at the old rate is
 * dropped. In data mode the thread posts one WM_LINE_RECEIVED per completed line. In command mode
 * the exchanges poll the queue themselves: flush, send, then wait for echo and answer lines and
 * clean them.
 */
#include "link/comms.h"

#include <QCoreApplication>
#include <QElapsedTimer>
#include <QEvent>
#include <QThread>

#include "link/comPortUtils.h"
#include "platform/portMap.h"
#include "platform/programExit.h"
#include "platform/systemDebug.h"
#include "services/debugWin.h"

namespace {

// Start and stop wait in steps of this length, tracing a marker line after each step that misses.
constexpr int WaitStepMs = 200;
// The longest the read loop waits for port activity before it drains again and rechecks the
// terminate flag.
constexpr int ReadWaitMs = 100;

// Negative settings become 0; anything above MaxTimingMs becomes 60000.
int clampTiming(int ms) { return qBound(0, ms, TComms::MaxTimingMs); }

}  // namespace

// ---------------------------------------------------------------- TRxThread

TRxThread::TRxThread(SerialPort& port, std::mutex& lineLock,
                     const std::atomic<unsigned>& discardGeneration, QObject* notifyWindow,
                     RxServiceMode initialMode)
    : rxServiceMode(initialMode),
      notifyWindow(notifyWindow),
      port_(port),
      lineLock_(lineLock),
      discardGeneration_(discardGeneration) {}

// The join blocks until Execute returns. A thread that was never started is not joinable, so this
// only sets the flag and wakes the port.
TRxThread::~TRxThread() {
    Terminate();
    if (thread_.joinable()) thread_.join();
}

// The thread runs Execute on this object, so the object must outlive it; the destructor's join
// ensures that.
void TRxThread::Start() { thread_ = std::thread([this] { Execute(); }); }

// The wake lets a loop blocked in waitForActivity recheck the flag instead of sitting out its
// wait.
void TRxThread::Terminate() {
    terminateRequested_ = true;
    port_.wakeWaiter();
}

// finished_ also ends the wait. A terminate that arrives before the first pass never sets
// running_, so this returns true for a thread that has already ended.
bool TRxThread::WaitUntilRunning(int timeoutMs) {
    std::unique_lock<std::mutex> lock(stateMutex_);
    return stateChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [this] { return running_ || finished_; });
}

bool TRxThread::WaitUntilStopped(int timeoutMs) {
    std::unique_lock<std::mutex> lock(stateMutex_);
    return stateChanged_.wait_for(lock, std::chrono::milliseconds(timeoutMs),
                                  [this] { return finished_; });
}

// running_ is raised and announced once, on the first pass. Each pass drains everything readable,
// then waits for activity. On exit, finished_ is set under the same mutex the waiters use.
void TRxThread::Execute() {
    while (!terminateRequested_) {
        {
            std::lock_guard<std::mutex> lock(stateMutex_);
            if (!running_) {
                running_ = true;
                stateChanged_.notify_all();
            }
        }
        DrainPort();
        port_.waitForActivity(ReadWaitMs);
    }
    std::lock_guard<std::mutex> lock(stateMutex_);
    running_ = false;
    finished_ = true;
    stateChanged_.notify_all();
}

// Reads 256-byte chunks until read returns zero or less. A negative count is reported only once
// per thread, because reportedHangUp_ is never reset.
void TRxThread::DrainPort() {
    std::uint8_t chunk[256];
    for (;;) {
        // The generation is read before the read, so a DiscardReceived that runs between the read
        // and taking the lock is noticed, and that chunk is skipped.
        const unsigned generation = discardGeneration_.load();
        const int count = port_.read(chunk, sizeof chunk);
        if (count <= 0) {
            if (count < 0 && !reportedHangUp_) {
                reportedHangUp_ = true;
                systemDebug(QStringLiteral("Serial port %1 stopped delivering: %2")
                                .arg(port_.devicePath(), port_.lastError()));
            }
            return;
        }
        int completed = 0;
        {
            // On a generation mismatch, continue skips the whole chunk and goes straight to the
            // next read.
            std::lock_guard<std::mutex> lock(lineLock_);
            // Bytes read before a baud change belong to the old rate: drop them.
            if (generation != discardGeneration_.load()) continue;
            for (int i = 0; i < count; ++i) {
                if (assembler.addByte(chunk[i])) ++completed;
            }
        }
        // Events are posted after the lock is released, one per completed line. In command mode
        // lines are only queued.
        if (notifyWindow && rxServiceMode.load() == RX_MODE_DATA) {
            for (int i = 0; i < completed; ++i) {
                QCoreApplication::postEvent(notifyWindow, new QEvent(WM_LINE_RECEIVED));
            }
        }
    }
}

// ---------------------------------------------------------------- TComms

TComms::TComms(QObject* owner, int responseTimeout, int interCharDelay)
    : baseResponseTimeout(clampTiming(responseTimeout)),
      baseInterCharDelay(clampTiming(interCharDelay)),
      utils(std::make_unique<TfrmComPortUtils>()) {
    Q_UNUSED(owner);  // the channel owns its utility object, so it never outlives it
    // Per-rate extras: the pacing gap always gains 100. The response wait gains 5000000 / rate
    // with integer division; for example 9600 gives 520.
    for (int i = 0; i < BaudCount; ++i) {
        baudText[i] = QString::number(SerialPort::BaudRates[i]);
        extraInterCharDelay[i] = 100;
        extraResponseWait[i] = 5000000 / SerialPort::BaudRates[i];
    }
    // The cleanup stops the receive thread before releasing the port. The destructor removes it
    // first, then does the same two steps itself.
    exitCleanupId_ = addExitCleanup([this] {
        StopRxService();
        ReleasePort();
    });
}

TComms::~TComms() {
    removeExitCleanup(exitCleanupId_);
    StopRxService();
    ReleasePort();
}

// Order matters. The thread is stopped and the port marked closed, then the port is opened, the
// line parameters are set and the baud is set. Each failure releases the port and returns its own
// code.
int TComms::Init(int portNumber, const PortParams* params, int powerOnTime) {
    utils->Log(QStringLiteral("TComms::Init called"));
    debugLine(QStringLiteral("TComms::Init"));
    // A receive thread must never read a port that is being replaced.
    StopRxService();
    port = -1;
    // A null params pointer uses defaultParams.
    const PortParams p = params ? *params : defaultParams;

    if (serial_.open(portNumber) < 0) {
        debugLine(QStringLiteral("SioReset Error."));
        serial_.release();
        return ERR_PORT_NOT_OPEN;
    }
    if (serial_.setLineParams(p.parity, p.stopBits, p.dataBits) < 0) {
        debugLine(QStringLiteral("SioParms Error."));
        serial_.release();
        return ERR_INVALID_PORT_PARAMS;
    }
    // Set before SetBaud, which refuses to run while port is -1, and reset if that step fails.
    port = portNumber;
    if (SetBaud(p.baudIndex) != ERR_NONE) {
        port = -1;
        serial_.release();
        debugLine(QStringLiteral("SetBaud Error"));
        return ERR_SET_BAUD_FAILED;
    }
    // A powerOnTime of zero skips both the control-line command and the wait; otherwise the wait
    // is clamped to 0..60000 ms.
    if (powerOnTime != 0) {
        // A pseudo-terminal has no DTR; the power-on wait still applies.
        serial_.setControlLine('S');
        utils->Delay(clampTiming(powerOnTime));
    }
    return ERR_NONE;
}

// The log line is written even for an invalid index. Nothing changes unless the port is open and
// the driver accepts the rate.
int TComms::SetBaud(int baudIndex) {
    const bool validIndex = baudIndex >= 0 && baudIndex < BaudCount;
    const QString text = validIndex ? baudText[baudIndex] : QString::number(baudIndex);
    utils->Log(QStringLiteral("Setting Baud : ") + text);
    if (port == -1) return ERR_PORT_NOT_OPEN;
    debugLine(QStringLiteral("SetBaud  = ") + text);
    if (!validIndex || serial_.setBaud(baudIndex) < 0) {
        utils->Log(QStringLiteral("Error Setting Baud"));
        debugLine(QStringLiteral("SioBaud Error."));
        return ERR_SET_BAUD_FAILED;
    }
    // Runs only after the driver accepted the new rate, so bytes the old rate left behind are
    // dropped.
    DiscardReceived();
    // Example: a base timeout of 1000 at 9600 gives responseWait 1520.
    responseWait = baseResponseTimeout + extraResponseWait[baudIndex];
    interCharDelay = baseInterCharDelay + extraInterCharDelay[baudIndex];
    return ERR_NONE;
}

void TComms::DiscardReceived() {
    // Nothing received at the previous rate may be taken for an answer at the new one.
    std::lock_guard<std::mutex> lock(lineLock_);
    // All three steps run under the line lock, so the thread cannot add old bytes to the assembler
    // between the discard and the clear.
    serial_.discardInput();
    discardGeneration_.fetch_add(1);
    if (rxThread) rxThread->assembler.clear();
}

int TComms::SetControlLine(char command) { return serial_.setControlLine(command); }

int TComms::ReleasePort() {
    debugLine(QStringLiteral("Releasing port"));
    // The thread is stopped before the port is released, so it never reads a closed port.
    StopRxService();
    port = -1;
    if (serial_.release() < 0) return ERR_PORT_RELEASE_FAILED;
    return ERR_NONE;
}

int TComms::CheckPortOpen() {
    if (port == -1) return ERR_PORT_NOT_OPEN;
    utils->PortOpenedHook();
    return ERR_NONE;
}

int TComms::PrepareClose() {
    if (port != -1) utils->PortClosingHook();
    return ERR_NONE;
}

// Each number is probed with defaultParams and no power-on wait; number 0 is listed as COM1.
// Entries are appended without clearing the list. Every probe ends in ReleasePort, so the port is
// left closed afterwards even if it was open before.
int TComms::EnumeratePorts(QStringList& list) {
    for (int number = 0; number < PortMap::PortCount; ++number) {
        if (Init(number, &defaultParams, 0) == ERR_NONE) {
            list.append(QStringLiteral("COM") + QString::number(number + 1));
        }
        ReleasePort();
    }
    return ERR_NONE;
}

int TComms::GetBaudString(int index, QString& text) const {
    if (index < 0 || index >= BaudCount) return ERR_INVALID_PORT_PARAMS;
    text = baudText[index];
    return ERR_NONE;
}

// Matches the decimal text of the rate. index is left untouched when no rate matches.
bool TComms::FindBaudIndex(int baudRate, int& index) const {
    const QString wanted = QString::number(baudRate);
    for (int i = 0; i < BaudCount; ++i) {
        if (baudText[i] == wanted) {
            index = i;
            return true;
        }
    }
    return false;
}

// Clears the list first, unlike EnumeratePorts.
int TComms::GetBaudList(QStringList& list) const {
    list.clear();
    for (const QString& text : baudText) list.append(text);
    return ERR_NONE;
}

// A second call keeps the running thread and its mode; initialMode and notifyWindow are ignored.
int TComms::StartRxService(QObject* notifyWindow, RxServiceMode initialMode) {
    if (rxThread) {
        debugLine(QStringLiteral("Thread already running"));
        return ERR_NONE;
    }
    debugLine(QStringLiteral("TComms::StartRxService called. Creating rxThread."));
    // std::thread throws std::system_error when it cannot start a thread, and allocation throws
    // std::bad_alloc; both are caught as std::exception.
    try {
        serial_.clearWake();
        auto thread = std::make_unique<TRxThread>(serial_, lineLock_, discardGeneration_,
                                                  notifyWindow, initialMode);
        // The wait that follows has no overall limit: the GUI thread blocks until Execute's first
        // pass or its exit. rxThread is set only after that, so a failure leaves it null.
        thread->Start();
        while (!thread->WaitUntilRunning(WaitStepMs)) debugLine(QStringLiteral("+ + +"));
        rxThread = std::move(thread);
    } catch (const std::exception&) {
        debugLine(QStringLiteral("ERR_UNABLE_TO_CREATE_RX_THREAD"));
        return ERR_UNABLE_TO_CREATE_RX_THREAD;
    }
    return ERR_NONE;
}

int TComms::StopRxService() {
    if (!rxThread) return ERR_NONE;
    debugLine(QStringLiteral("TComms::StopRxService called. Terminating rxThread."));
    // The loop that follows waits without a limit. The thread object is destroyed only after the
    // loop has finished.
    rxThread->Terminate();
    while (!rxThread->WaitUntilStopped(WaitStepMs)) debugLine(QStringLiteral("- - -"));
    rxThread.reset();
    serial_.clearWake();
    return ERR_NONE;
}

int TComms::SetRxServiceMode(RxServiceMode mode) {
    if (!rxThread) return ERR_RX_SERVICE_NOT_STARTED;
    rxThread->rxServiceMode = mode;
    return ERR_NONE;
}

RxServiceMode TComms::GetRxServiceMode() const {
    // With no thread, data mode is reported, so CheckCommandService still fails on the missing
    // thread first.
    return rxThread ? static_cast<RxServiceMode>(rxThread->rxServiceMode.load()) : RX_MODE_DATA;
}

int TComms::GetRxLineCount(int& count) {
    count = 0;
    if (!rxThread) return ERR_RX_SERVICE_NOT_STARTED;
    // The receive thread changes the assembler concurrently, so every read of it here takes the
    // line lock.
    std::lock_guard<std::mutex> lock(lineLock_);
    count = rxThread->assembler.lineCount();
    return ERR_NONE;
}

int TComms::PopRxLine(QString& line) {
    if (!rxThread) return ERR_RX_SERVICE_NOT_STARTED;
    QByteArray bytes;
    {
        std::lock_guard<std::mutex> lock(lineLock_);
        if (!rxThread->assembler.popLine(bytes)) return ERR_NO_RX_LINE;
    }
    // Latin-1 maps each byte to one character, so CleanResponse's low-byte test sees the received
    // bytes unchanged.
    line = QString::fromLatin1(bytes);
    return ERR_NONE;
}

bool TComms::PartialLine() {
    if (!rxThread) return false;
    std::lock_guard<std::mutex> lock(lineLock_);
    return rxThread->assembler.partialLine();
}

bool TComms::EchoReceived() {
    if (!rxThread) return false;
    std::lock_guard<std::mutex> lock(lineLock_);
    return rxThread->assembler.echoText();
}

int TComms::AnswerLineCount() {
    if (!rxThread) return 0;
    std::lock_guard<std::mutex> lock(lineLock_);
    rxThread->assembler.setAsideDataLines();
    return rxThread->assembler.lineCount();
}

bool TComms::PopAnswerLine(QString& line) {
    if (!rxThread) return false;
    QByteArray bytes;
    {
        std::lock_guard<std::mutex> lock(lineLock_);
        rxThread->assembler.setAsideDataLines();
        if (!rxThread->assembler.popLine(bytes)) return false;
    }
    line = QString::fromLatin1(bytes);
    return true;
}

void TComms::ClearPartialLine() {
    if (!rxThread) return;
    std::lock_guard<std::mutex> lock(lineLock_);
    rxThread->assembler.clearPartialFlag();
}

void TComms::DropPartialLine() {
    if (!rxThread) return;
    std::lock_guard<std::mutex> lock(lineLock_);
    rxThread->assembler.dropPartialLine();
}

// Only the low byte of each character is sent. The delay follows every byte, the last one
// included; for example, "AB" with interCharDelay 150 sleeps 300 ms in all.
void TComms::SendString(const QString& text) {
    utils->Log(QStringLiteral("SendString: ") + text);
    for (const QChar ch : text) {
        serial_.writeByte(static_cast<std::uint8_t>(ch.unicode() & 0xFF));
        utils->Delay(interCharDelay);
    }
}

// ---------------------------------------------------------------- exchanges

int TComms::CheckCommandService() {
    // Checked in this order, so a missing thread is reported before a wrong mode.
    if (!rxThread) {
        utils->Log(QStringLiteral("ERROR: ERR_RX_SERVICE_NOT_STARTED"));
        return ERR_RX_SERVICE_NOT_STARTED;
    }
    if (GetRxServiceMode() != RX_MODE_COMMAND) {
        utils->Log(QStringLiteral("ERROR: ERR_INCORRECT_RX_SERVICE_MODE"));
        return ERR_INCORRECT_RX_SERVICE_MODE;
    }
    return ERR_NONE;
}

// A carriage return is sent, then the answer queue is emptied in 100 ms steps until a step finds
// it empty or 2000 ms have passed. Any partial line is dropped at the end.
int TComms::Flush() {
    SendString(QStringLiteral("\r"));
    // Data lines do not keep the flush going. A sensor that keeps talking never
    // leaves the queue empty: empty it at each step and give up after the limit.
    QElapsedTimer timer;
    timer.start();
    for (;;) {
        TfrmComPortUtils::Pause(FlushStepMs);
        if (AnswerLineCount() == 0) break;
        QString discarded;
        while (PopAnswerLine(discarded)) {
        }
        if (timer.elapsed() >= FlushLimitMs) break;
    }
    DropPartialLine();
    return ERR_NONE;
}

// Example: "\x02 OK \r" keeps " OK ", then loses its outer blanks, giving "OK". Characters above
// 255 are judged by their low byte only.
void TComms::CleanResponse(QString& text) {
    QString clean;
    clean.reserve(text.size());
    for (const QChar ch : text) {
        const int byte = ch.unicode() & 0xFF;
        if (byte >= 32 && byte <= 126) clean.append(QChar(byte));
    }
    qsizetype first = 0;
    qsizetype last = clean.size();
    while (first < last && clean.at(first) == QLatin1Char(' ')) ++first;
    while (last > first && clean.at(last - 1) == QLatin1Char(' ')) --last;
    text = clean.mid(first, last - first);
}

int TComms::SendCmdGetSingleResp(const QString& command, QString& response, bool appendCR) {
    constexpr int StepMs = 100;
    constexpr int EchoWaitMs = 20;
    // Preset so that every failure path below, including a failed service check, leaves this text
    // in response.
    response = QStringLiteral("UNDEFINED");
    utils->Log(QStringLiteral("--SendCmdGetSingleResp--"));
    if (const int result = CheckCommandService(); result != ERR_NONE) return result;

    // Flushing and clearing the partial flag first means EchoReceived reflects only what came back
    // while this command was sent.
    Flush();
    ClearPartialLine();
    debugLine(QStringLiteral("Sending: ") + command);
    SendString(command);
    // Gives the echo of the command text time to arrive before it is checked.
    QThread::msleep(EchoWaitMs);

    // Characters that came back while sending are the echo: it arrives as a line of its own.
    const bool identityQuery = command.contains(QLatin1String("%%"));
    // No echo line is expected for a command containing "%%" or equal to "*", even if characters
    // came back.
    echoExpected = EchoReceived() && !identityQuery && command != QLatin1String("*");
    const int expected = echoExpected ? 2 : 1;
    // The carriage return is sent only after the echo check, so that check covers the command text
    // alone.
    if (appendCR) SendString(QStringLiteral("\r"));

    // Polls every 100 ms until responseWait runs out or enough lines are queued. The count may
    // exceed expected; extra lines stay queued until the next flush.
    utils->StartTimeout(responseWait);
    int count = 0;
    do {
        TfrmComPortUtils::Pause(StepMs);
        count = AnswerLineCount();
    } while (!utils->TimedOut() && count < expected);

    debugLine(QStringLiteral("Got %1 lines, expected %2.").arg(count).arg(expected));
    // Example: with an echo expected and only one line in time, count 1 is below 2, and
    // ERR_LINE_COUNT is returned with response still "UNDEFINED".
    if (count < expected) {
        utils->Log(QStringLiteral("ERROR: line count, expected: ") + QString::number(expected) +
                   QStringLiteral(" got:") + QString::number(count));
        return ERR_LINE_COUNT;
    }

    QString answer;
    if (echoExpected || identityQuery) {
        PopAnswerLine(answer);
        utils->Log(QStringLiteral("Removed Echo: ") + answer);
    }
    // With only one line waiting, the line taken for the echo is the answer.
    PopAnswerLine(answer);
    CleanResponse(answer);
    response = answer;
    utils->Log(QStringLiteral("Response: ") + answer);
    return ERR_NONE;
}

// Sends the command, checks for an echo, sends a carriage return, and always waits the whole
// responseWait before reading; no early exit is made on line count.
int TComms::SendCmdGetMultipleResp(const QString& command, QStringList& lines) {
    constexpr int EchoWaitMs = 20;
    utils->Log(QStringLiteral("--SendCmdGetMultipleResp--"));
    if (const int result = CheckCommandService(); result != ERR_NONE) return result;

    Flush();
    ClearPartialLine();
    SendString(command);
    QThread::msleep(EchoWaitMs);
    echoExpected = EchoReceived();
    SendString(QStringLiteral("\r"));
    TfrmComPortUtils::Pause(responseWait);

    // Nothing queued after the full wait returns ERR_NO_RESPONSE without touching lines.
    if (AnswerLineCount() == 0) {
        utils->Log(QStringLiteral("ERROR: No Response"));
        return ERR_NO_RESPONSE;
    }
    QStringList received;
    QString line;
    while (PopAnswerLine(line)) received.append(line);
    // The oldest line is dropped only when it equals the command exactly, before cleaning. It is
    // logged as removed even when it is kept.
    if (echoExpected && !received.isEmpty()) {
        const QString oldest = received.first();
        if (oldest == command) received.removeFirst();
        utils->Log(QStringLiteral("Removed Echo: ") + oldest);
    }
    for (QString& answer : received) {
        CleanResponse(answer);
        utils->Log(QStringLiteral("Response: ") + answer);
        // Lines that clean to empty are left out, so a response of bare blanks or control bytes
        // can end in ERR_NO_RESPONSE.
        if (!answer.isEmpty()) lines.append(answer);
    }
    // Appended to what the list held: a caller may collect two exchanges in one list.
    if (lines.isEmpty()) {
        utils->Log(QStringLiteral("ERROR: Empty Response List"));
        return ERR_NO_RESPONSE;
    }
    return ERR_NONE;
}
