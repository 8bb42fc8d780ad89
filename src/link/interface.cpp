/*
 * Wraps a TComms channel in the sensor's command conventions. Most calls pass through to the
 * channel and return an error code when no channel is set. After Cancel, the exchanges return
 * no-answer codes instead. QueryUnit sends "%%%" with retries and stores the bracketed unit id
 * from the "ID:" reply in unitId, which EnterSetupMode needs to build its command. ExitSetupMode
 * pauses, then sends EXIT twice; ValidateChecksum checks a data line framed by STX and either ETX
 * or ENQ.
 */
#include "link/interface.h"

#include "link/comPortUtils.h"
#include "services/debugWin.h"
#include "services/mainServices.h"
#include "services/reghandler.h"

namespace {

constexpr char16_t STX = 0x02;
constexpr char16_t ETX = 0x03;
constexpr char16_t ENQ = 0x05;

// Matches whole lines, ignoring case: "setup mode" matches, while "SETUP MODE OK" does not.
bool holdsLine(const QStringList& lines, const QString& text) {
    for (const QString& line : lines) {
        if (line.compare(text, Qt::CaseInsensitive) == 0) return true;
    }
    return false;
}

}  // namespace

TfrmInterface::TfrmInterface(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("frmInterface"));
    if (FormMain && FormMain->GetRegistryHandler()) {
        // Without a main window or registry handler, retries keeps its default of 2.
        FormMain->GetRegistryHandler()->ReadDword(QStringLiteral("txRetries"), retries);
    }
}

TfrmInterface::~TfrmInterface() = default;

int TfrmInterface::SetComms(TComms* channel) {
    comms = channel;
    return ERR_NONE;
}

int TfrmInterface::StartRxService(QObject* notifyWindow, RxServiceMode initialMode) {
    if (!comms) return ERR_UNABLE_TO_CREATE_RX_THREAD;
    return comms->StartRxService(notifyWindow, initialMode);
}

int TfrmInterface::SetRxServiceMode(RxServiceMode mode) {
    if (!comms) return ERR_RX_SERVICE_NOT_STARTED;
    return comms->SetRxServiceMode(mode);
}

int TfrmInterface::GetRxLineCount(int& count) {
    count = 0;
    if (!comms) return ERR_RX_SERVICE_NOT_STARTED;
    return comms->GetRxLineCount(count);
}

int TfrmInterface::PopRxLine(QString& line) {
    if (!comms) return ERR_RX_SERVICE_NOT_STARTED;
    return comms->PopRxLine(line);
}

int TfrmInterface::SendCmdGetMultipleResp(const QString& command, QStringList& lines) {
    if (!comms) return ERR_RX_SERVICE_NOT_STARTED;
    if (cancelled) return ERR_NO_RESPONSE;
    return comms->SendCmdGetMultipleResp(command, lines);
}

int TfrmInterface::SendCmdGetSingleResp(const QString& command, QString& response) {
    // With no channel, or after Cancel, the response reads "UNDEFINED", so a caller looking for
    // expected text in it finds none.
    if (!comms) {
        response = QStringLiteral("UNDEFINED");
        return ERR_RX_SERVICE_NOT_STARTED;
    }
    if (cancelled) {
        response = QStringLiteral("UNDEFINED");
        return ERR_LINE_COUNT;
    }
    return comms->SendCmdGetSingleResp(command, response, true);
}

bool TfrmInterface::SendCmdWithRetries(const QString& command, const QString& expected,
                                       QString& response, int retries, bool appendCR) {
    // A negative retry count means no retry: the command still goes out once.
    // Counted wide so that the largest stored count cannot overflow.
    const qint64 attempts = qint64(qMax(retries, 0)) + 1;
    for (qint64 attempt = 0; attempt < attempts && !cancelled; ++attempt) {
        debugLine(QStringLiteral("Retry Sending: ") + command + QStringLiteral("..."));
        if (comms) {
            comms->SendCmdGetSingleResp(command, response, appendCR);
        } else {
            response = QStringLiteral("UNDEFINED");
        }
        debugLine(QStringLiteral("Retry Response: ") + response + QStringLiteral("..."));
        // A substring test: with retries 2 there are up to three sends, ending at the first
        // response that holds expected or as soon as Cancel is seen.
        if (response.contains(expected)) return true;
    }
    return false;
}

int TfrmInterface::QueryUnit(QString& identity) {
    QString response;
    // The identity query goes out without a carriage return.
    if (SendCmdWithRetries(QStringLiteral("%%%"), QStringLiteral("ID:"), response, retries,
                           false)) {
        debugLine(QStringLiteral("Query Unit Successful: ") + response);
        // The identity runs from "ID:" on: anything before it (an echoed "%%%") is
        // not the sensor's, and "ID:" itself goes too.
        identity = response.mid(response.indexOf(QLatin1String("ID:")) + 3);
        // For example "%%%ID:Sensor [AB12]" gives identity "Sensor [AB12]" and unitId "AB12";
        // without brackets the query fails.
        if (ExtractUnitId(identity, unitId)) return ERR_NONE;
    }
    debugLine(QStringLiteral("Query Unit Failed: ") + response);
    debugLine(QStringLiteral("ERR_QUERY_FAILED"));
    return ERR_QUERY_FAILED;
}

// Both brackets must be present. A "]" before the "[" still returns true but with an empty id,
// which IsValidUnitId then rejects.
bool TfrmInterface::ExtractUnitId(const QString& identity, QString& id) const {
    const qsizetype open = identity.indexOf(QLatin1Char('['));
    const qsizetype close = identity.indexOf(QLatin1Char(']'));
    if (open < 0 || close < 0) return false;
    id = close > open ? identity.mid(open + 1, close - open - 1) : QString();
    return true;
}

bool TfrmInterface::IsValidUnitId(const QString& id) {
    if (id.isEmpty() || id.size() > 4) return false;
    for (const QChar ch : id) {
        if (ch.unicode() < 32 || ch.unicode() > 126) return false;
    }
    return true;
}

int TfrmInterface::EnterSetupMode() {
    QString identity;
    if (QueryUnit(identity) != ERR_NONE) {
        debugLine(QStringLiteral("Enter Setup Mode QueryUnit Failed: "));
        return ERR_COMMAND_FAILED;
    }
    bool entered = false;
    // The id goes into a command: an empty, long or odd one could say something else.
    if (!IsValidUnitId(unitId)) {
        debugLine(QStringLiteral("Enter Setup Mode Invalid Unit Id: ") + unitId);
    } else if (comms) {
        // For example, unitId "AB" gives the command "**ABABABAB\n".
        const QString command = QStringLiteral("**") + unitId.repeated(4) + QStringLiteral("\n");
        QStringList lines;
        // The first answer counts only when one of its lines is exactly "SETUP MODE".
        entered = !cancelled && comms->SendCmdGetMultipleResp(command, lines) == ERR_NONE &&
                  holdsLine(lines, QStringLiteral("SETUP MODE"));
        // A sensor already in setup mode calls the command unnecessary.
        if (!entered && !cancelled) {
            entered = comms->SendCmdGetMultipleResp(command, lines) == ERR_NONE &&
                      (holdsLine(lines, QStringLiteral("UNNECESSARY COMMAND")) ||
                       holdsLine(lines, QStringLiteral("ILLEGAL COMMAND LINE")));
        }
    }
    if (entered) {
        debugLine(QStringLiteral("Enter Setup Mode Successful: "));
        return ERR_NONE;
    }
    debugLine(QStringLiteral("Enter Setup Mode Failed: "));
    debugLine(QStringLiteral("ERR_COMMAND_FAILED"));
    return ERR_COMMAND_FAILED;
}

int TfrmInterface::ExitSetupMode() {
    constexpr int SettleMs = 1000;
    // The pause is taken even when no channel is set.
    TfrmComPortUtils::Pause(SettleMs);
    if (!comms) return ERR_NONE;
    if (cancelled) {
        // The answers are not looked at: a set-up that is being stopped sends the
        // same bytes as the two exchanges but does not wait for them.
        for (int i = 0; i < 2; ++i) comms->SendString(QStringLiteral("\rEXIT\r"));
        return ERR_NONE;
    }
    QString response;
    comms->SendCmdGetSingleResp(QStringLiteral("EXIT"), response, true);
    comms->SendCmdGetSingleResp(QStringLiteral("EXIT"), response, true);
    return ERR_NONE;
}

// Exactly one of ETX and ENQ must be present. The checksum XORs the low bytes strictly between STX
// and that terminator and is compared with the two characters after it, in uppercase hex. For
// example, STX "AB" ETX gives 0x41^0x42 = 0x03, so the line must continue "03".
int TfrmInterface::ValidateChecksum(const QString& line) {
    const qsizetype stx = line.indexOf(QChar(STX));
    const qsizetype etx = line.indexOf(QChar(ETX));
    const qsizetype enq = line.indexOf(QChar(ENQ));
    if ((etx < 0) == (enq < 0)) return ERR_CHECKSUM_FAILED;
    const qsizetype end = etx >= 0 ? etx : enq;
    if (stx < 0) return ERR_CHECKSUM_FAILED;
    // Two checksum characters must follow the terminator: with the terminator at index 3, the line
    // needs at least 6 characters.
    if (line.size() < end + 3) return ERR_CHECKSUM_FAILED;

    unsigned checksum = 0;
    for (qsizetype i = stx + 1; i < end; ++i) checksum ^= line.at(i).unicode() & 0xFF;
    const QString digits = QStringLiteral("%1").arg(checksum, 2, 16, QLatin1Char('0')).toUpper();
    return line.mid(end + 1, 2) == digits ? ERR_NONE : ERR_CHECKSUM_FAILED;
}
