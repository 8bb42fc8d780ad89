#pragma once

#include <QString>
#include <QStringList>
#include <atomic>
#include <condition_variable>
#include <cstdint>
#include <memory>
#include <mutex>
#include <thread>

#include "link/lineAssembler.h"
#include "link/resultCodes.h"
#include "platform/serialPort.h"
#include "platform/windowMessages.h"

class QObject;
class TfrmComPortUtils;

// Port settings handed to TComms::Init.
struct PortParams {
    std::int32_t baudIndex = 5;
    std::int32_t parity = 0;
    std::int32_t stopBits = 0;
    std::int32_t dataBits = 8;
    std::int32_t rxQueueSize = 1024;
    std::int32_t txQueueSize = 1024;
};

enum RxServiceMode : std::int32_t {
    RX_MODE_DATA = 0,     // every line is queued and announced with WM_LINE_RECEIVED
    RX_MODE_COMMAND = 1,  // lines are only queued, for command/response exchanges
};

// The receive thread: reads the port, assembles lines into its queue and, in
// data mode, posts WM_LINE_RECEIVED for each line. The queue and the partial
// line are guarded by the channel's line lock.
class TRxThread {
public:
    TRxThread(SerialPort& port, std::mutex& lineLock,
              const std::atomic<unsigned>& discardGeneration, QObject* notifyWindow,
              RxServiceMode initialMode = RX_MODE_DATA);
    ~TRxThread();
    TRxThread(const TRxThread&) = delete;
    TRxThread& operator=(const TRxThread&) = delete;

    void Start();
    // Asks the read loop to end; returns at once.
    void Terminate();
    // Wait up to timeoutMs for the loop to be entered / left; true when it was.
    bool WaitUntilRunning(int timeoutMs);
    bool WaitUntilStopped(int timeoutMs);

    // Guarded by the line lock.
    LineAssembler assembler;
    std::atomic<std::int32_t> rxServiceMode{RX_MODE_DATA};
    QObject* const notifyWindow;

private:
    void Execute();
    void DrainPort();

    SerialPort& port_;
    std::mutex& lineLock_;
    const std::atomic<unsigned>& discardGeneration_;
    std::atomic<bool> terminateRequested_{false};
    std::mutex stateMutex_;
    std::condition_variable stateChanged_;
    bool running_ = false;
    bool finished_ = false;
    bool reportedHangUp_ = false;
    std::thread thread_;
};

// The serial channel: one port, its line parameters and baud rate, paced
// writing and the receive service. Used on the GUI thread only.
class TComms {
public:
    static constexpr int BaudCount = SerialPort::BaudCount;
    // Timings taken from the settings are kept within this range.
    static constexpr int MaxTimingMs = 60000;

    TComms(QObject* owner, int responseTimeout, int interCharDelay);
    ~TComms();
    TComms(const TComms&) = delete;
    TComms& operator=(const TComms&) = delete;

    int Init(int portNumber, const PortParams* params, int powerOnTime);
    int SetBaud(int baudIndex);
    int SetControlLine(char command);
    int ReleasePort();
    int CheckPortOpen();
    int PrepareClose();
    int EnumeratePorts(QStringList& list);
    int GetBaudString(int index, QString& text) const;
    bool FindBaudIndex(int baudRate, int& index) const;
    int GetBaudList(QStringList& list) const;
    // The thread starts in initialMode, so a caller that exchanges commands first
    // never has an answer announced (and taken) as a data line.
    int StartRxService(QObject* notifyWindow, RxServiceMode initialMode = RX_MODE_DATA);
    int StopRxService();
    int SetRxServiceMode(RxServiceMode mode);
    int GetRxLineCount(int& count);
    int PopRxLine(QString& line);
    void SendString(const QString& text);

    // Command/response exchanges over the receive service; all but CleanResponse
    // need it running in RX_MODE_COMMAND.
    int Flush();
    int SendCmdGetSingleResp(const QString& command, QString& response, bool appendCR);
    int SendCmdGetMultipleResp(const QString& command, QStringList& lines);
    // Keeps the printable ASCII of each character's low byte, trims blanks.
    static void CleanResponse(QString& text);

    // The flush waits in steps of this length and gives up on a sensor that
    // never goes quiet after the limit.
    static constexpr int FlushStepMs = 100;
    static constexpr int FlushLimitMs = 2000;

    // The receive thread's view, for the command exchanges.
    bool RxServiceRunning() const { return rxThread != nullptr; }
    RxServiceMode GetRxServiceMode() const;
    bool PartialLine();
    // Characters other than a data line's came back since ClearPartialLine.
    bool EchoReceived();
    void ClearPartialLine();
    // Drops the line being received (the flush).
    void DropPartialLine();

    TfrmComPortUtils* Utils() const { return utils.get(); }
    SerialPort& Port() { return serial_; }

    std::int32_t port = -1;
    std::int32_t responseWait = 0;
    std::int32_t interCharDelay = 0;
    std::int32_t baseResponseTimeout = 0;
    std::int32_t baseInterCharDelay = 0;
    bool echoExpected = false;
    std::unique_ptr<TRxThread> rxThread;
    std::unique_ptr<TfrmComPortUtils> utils;
    QString baudText[BaudCount];
    PortParams defaultParams{5, 0, 0, 8, 1024, 1024};
    std::int32_t extraInterCharDelay[BaudCount];
    std::int32_t extraResponseWait[BaudCount];

private:
    // The exchanges' view of the queue: data lines set aside first, so that a
    // sensor streaming while it is asked never has a data line taken for an
    // echo or an answer.
    int AnswerLineCount();
    bool PopAnswerLine(QString& line);
    void DiscardReceived();
    // 0 when an exchange may run; else its result code, traced.
    int CheckCommandService();

    SerialPort serial_;
    std::mutex lineLock_;
    std::atomic<unsigned> discardGeneration_{0};
    int exitCleanupId_ = 0;
};
