#pragma once

#include <QObject>
#include <QString>
#include <QStringList>
#include <cstdint>

#include "link/comms.h"

// The sensor command layer over a serial channel: identity query, setup mode,
// commands with retries and the data-line frame and checksum test. The
// exchanges the configuration reader uses and the receive queue the live-data
// store reads are virtual so tests can script them.
class TfrmInterface : public QObject {
    Q_OBJECT
public:
    explicit TfrmInterface(QObject* owner = nullptr);
    ~TfrmInterface() override;

    int SetComms(TComms* channel);
    int StartRxService(QObject* notifyWindow, RxServiceMode initialMode = RX_MODE_DATA);
    virtual int SetRxServiceMode(RxServiceMode mode);
    virtual int GetRxLineCount(int& count);
    virtual int PopRxLine(QString& line);
    virtual int SendCmdGetMultipleResp(const QString& command, QStringList& lines);
    virtual int SendCmdGetSingleResp(const QString& command, QString& response);
    bool SendCmdWithRetries(const QString& command, const QString& expected, QString& response,
                            int retries, bool appendCR);
    int QueryUnit(QString& identity);
    bool ExtractUnitId(const QString& identity, QString& id) const;
    virtual int EnterSetupMode();
    virtual int ExitSetupMode();
    static int ValidateChecksum(const QString& line);
    // A unit id that may go into the setup-mode command: 1 to 4 printable characters.
    static bool IsValidUnitId(const QString& id);

    // Stops the set-up that uses this layer: from now on every exchange is refused
    // as if the sensor gave no answer; leaving setup mode still sends its two
    // EXIT commands, without waiting for their (ignored) answers.
    void Cancel() { cancelled = true; }
    bool IsCancelled() const { return cancelled; }

    TComms* comms = nullptr;
    std::int32_t retries = 2;
    QString unitId;

private:
    bool cancelled = false;
};
