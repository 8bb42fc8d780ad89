#pragma once

#include <QByteArray>
#include <QString>
#include <QStringList>

#include "config/config.h"
#include "link/interface.h"

// Answers the configuration read with the preset report and units.
class PresetAnswers : public TfrmInterface {
public:
    int SetRxServiceMode(RxServiceMode) override { return ERR_NONE; }
    int EnterSetupMode() override { return ERR_NONE; }
    int ExitSetupMode() override { return ERR_NONE; }
    int SendCmdGetMultipleResp(const QString&, QStringList&) override { return ERR_NO_RESPONSE; }
    int SendCmdGetSingleResp(const QString& command, QString& response) override {
        if (command == QLatin1String("REPORT")) {
            response = QStringLiteral("REPORT = ") + QLatin1String(TFormConfig::PresetReport);
        } else if (command == QLatin1String("UNITS")) {
            response = QStringLiteral("UNITS = -, -, MS, HPA, %, C, C, V, -, -");
        } else {
            response = QStringLiteral("ILLEGAL COMMAND LINE");
        }
        return ERR_NONE;
    }
};

// A data line as the receive queue holds it.
inline QString framed(const QByteArray& payload) {
    unsigned checksum = 0;
    for (const char c : payload) checksum ^= static_cast<unsigned char>(c);
    // The LF of the previous line's CR LF leads every queued line.
    return QString::fromLatin1("\n\x02" + payload + "\x03" +
                               QByteArray::number(checksum, 16).rightJustified(2, '0').toUpper());
}
