#pragma once

#include <QList>
#include <QString>
#include <QStringList>

class TLanguage;

// Which device type a sensor's identity text names and whether the program
// knows that type's protocol version. Pure: the main window's connect uses it,
// tests call it without a window.
class TDeviceIdentity {
public:
    struct DeviceType {
        QString name;
        QList<int> protocolVersions;
    };

    // The known device types, in the order they are tested.
    static const QList<DeviceType>& DeviceTypes();

    // Appends the pieces of text between delimiters; a final empty piece is not added.
    static void SplitString(QStringList& list, const QString& text, QChar delimiter);

    // True when the device type and protocol version are known; else false and
    // the translated message. Translates through the main window's table.
    static bool ValidateDeviceIdent(const QString& identity, QString& message);
    // The same with a given table; without one the message is the key itself.
    static bool ValidateDeviceIdent(const QString& identity, QString& message,
                                    const TLanguage* language);

    // The warning question: the message immediately followed by YOU_MAY_NEED_TO.
    static QString QuestionText(const QString& message, const TLanguage* language);

    // Validates and, for an unrecognised sensor, asks whether to go on (Yes/No box
    // captioned "Warning"). True when the connect may go on.
    static bool ConfirmDeviceIdent(const QString& identity);
};
