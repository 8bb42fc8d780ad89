#include "link/interface.h"

// Placeholder: every exchange fails until the command layer is written.
TfrmInterface::TfrmInterface(QObject* owner) : QObject(owner) {
    setObjectName(QStringLiteral("frmInterface"));
}

TfrmInterface::~TfrmInterface() = default;

int TfrmInterface::SetComms(TComms* channel) {
    comms = channel;
    return ERR_NONE;
}

int TfrmInterface::StartRxService(QObject*) { return ERR_RX_SERVICE_NOT_STARTED; }
int TfrmInterface::SetRxServiceMode(RxServiceMode) { return ERR_RX_SERVICE_NOT_STARTED; }
int TfrmInterface::GetRxLineCount(int& count) {
    count = 0;
    return ERR_RX_SERVICE_NOT_STARTED;
}
int TfrmInterface::PopRxLine(QString&) { return ERR_RX_SERVICE_NOT_STARTED; }
int TfrmInterface::SendCmdGetMultipleResp(const QString&, QStringList&) {
    return ERR_RX_SERVICE_NOT_STARTED;
}
int TfrmInterface::SendCmdGetSingleResp(const QString&, QString&) {
    return ERR_RX_SERVICE_NOT_STARTED;
}
bool TfrmInterface::SendCmdWithRetries(const QString&, const QString&, QString&, int, bool) {
    return false;
}
int TfrmInterface::QueryUnit(QString&) { return ERR_QUERY_FAILED; }
bool TfrmInterface::ExtractUnitId(const QString&, QString&) const { return false; }
int TfrmInterface::EnterSetupMode() { return ERR_COMMAND_FAILED; }
int TfrmInterface::ExitSetupMode() { return ERR_NONE; }
int TfrmInterface::ValidateChecksum(const QString&) { return ERR_CHECKSUM_FAILED; }
