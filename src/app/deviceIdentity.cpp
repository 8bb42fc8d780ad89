/*
 * Checks a sensor's identity text against a fixed table of device names and the protocol versions
 * each one accepts, and asks the user whether to go on when the check fails. The version comes
 * from the first space-separated piece that contains PV=, and the type comes from the first table
 * name found anywhere in the text. The failure message is a translation key, passed through the
 * main window's language or left as the bare key when there is none.
 */
#include "app/deviceIdentity.h"

#include "platform/messageService.h"
#include "platform/systemDebug.h"
#include "services/lang.h"
#include "services/mainServices.h"
#include "services/textPieces.h"

namespace {

QString translated(const TLanguage* language, const QString& key) {
    return language ? language->Translate(key) : key;
}

// FormMain is set by TFormMain's constructor and cleared by its destructor, so outside the
// window's life the messages stay untranslated keys.
const TLanguage* mainLanguage() { return FormMain ? FormMain->GetLanguage() : nullptr; }

}  // namespace

const QList<TDeviceIdentity::DeviceType>& TDeviceIdentity::DeviceTypes() {
    // The test is by containment in table order, so an identity that names an earlier type never
    // reaches a later one.
    static const QList<DeviceType> types = {
        {QStringLiteral("ORVANTA II"), {2, 3, 4}},
        {QStringLiteral("ORVANTA PRO"), {2, 3, 4}},
        {QStringLiteral("ORVANTA PRECIPITATION"), {3, 4}},
        {QStringLiteral("TALVEX"), {1, 3, 4, 5, 6, 7, 8}},
        {QStringLiteral("PERIMO"), {1, 6}},
    };
    return types;
}

void TDeviceIdentity::SplitString(QStringList& list, const QString& text, QChar delimiter) {
    AppendPieces(list, text, delimiter);
}

bool TDeviceIdentity::ValidateDeviceIdent(const QString& identity, QString& message) {
    return ValidateDeviceIdent(identity, message, mainLanguage());
}

bool TDeviceIdentity::ValidateDeviceIdent(const QString& identity, QString& message,
                                          const TLanguage* language) {
    QStringList pieces;
    SplitString(pieces, identity, QLatin1Char(' '));
    const QString* versionPiece = nullptr;
    for (const QString& piece : pieces) {
        if (piece.contains(QLatin1String("PV="))) {
            versionPiece = &piece;
            break;
        }
    }
    // A missing version fails before the type is looked at, so an unknown sensor without PV=
    // reports the version, not the type.
    if (!versionPiece) {
        message = translated(language, QStringLiteral("PROTOCOL_VERSION_NOT_FOUND"));
        systemDebug(QStringLiteral("ValidateDeviceIdent Error  - no protocol found"));
        return false;
    }

    bool ok = false;
    // The number is read after the first three characters, so the piece PV=3 gives 3; text that is
    // not a decimal number counts as 0, which no listed type accepts.
    int version = versionPiece->mid(3).toInt(&ok, 10);
    if (!ok) version = 0;

    for (const DeviceType& type : DeviceTypes()) {
        // Only the first matching type's version list is checked: ORVANTA II with PV=1 fails with
        // DEVICE_PROTOCOL_NOT_RECOGNISED, and no later entry is tried.
        if (!identity.contains(type.name)) continue;
        if (type.protocolVersions.contains(version)) return true;
        message = translated(language, QStringLiteral("DEVICE_PROTOCOL_NOT_RECOGNISED"));
        return false;
    }
    message = translated(language, QStringLiteral("DEVICE_TYPE_NOT_RECOGNISED"));
    return false;
}

QString TDeviceIdentity::QuestionText(const QString& message, const TLanguage* language) {
    return message + translated(language, QStringLiteral("YOU_MAY_NEED_TO"));
}

bool TDeviceIdentity::ConfirmDeviceIdent(const QString& identity) {
    QString message;
    // A recognised sensor goes on without any question.
    if (ValidateDeviceIdent(identity, message)) return true;
    return messages().askYesNo(QStringLiteral("Warning"), QuestionText(message, mainLanguage()));
}
