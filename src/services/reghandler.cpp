/*
 * Reads and writes the program's stored values through a KeyValueStore opened on the user store
 * path. A read fills the caller's variable when the value exists; otherwise it writes the caller's
 * preset back, so the next read finds it.
 */
#include "services/reghandler.h"

#include "services/debugWin.h"

TRegistryHandler::TRegistryHandler(QObject*) : key(KeyValueStore::userStorePath()) {
    if (!key.open()) debugLine(QStringLiteral("Failed to open/create key. Serious."));
}

void TRegistryHandler::ReadString(const QString& name, QString& text) {
    debugLine(QString());
    if (const auto stored = key.readText(name)) {
        // As a registry text, the value ends at its first NUL.
        const qsizetype nul = stored->indexOf(QChar(u'\0'));
        // For example, a stored "ab\0cd" yields "ab", and text with no NUL passes through whole.
        text = nul < 0 ? *stored : stored->left(nul);
        return;
    }
    debugLine(QStringLiteral("Did not find registry entry, initialising..."));
    // The preset in text is both left unchanged and stored under the name.
    key.writeText(name, text);
}

void TRegistryHandler::ReadDword(const QString& name, std::int32_t& value) {
    debugLine(QString());
    if (const auto stored = key.readNumber(name)) {
        value = *stored;
        return;
    }
    debugLine(QStringLiteral("Did not find registry entry, initialising..."));
    key.writeNumber(name, value);
}

void TRegistryHandler::WriteString(const QString& name, const QString& text) {
    debugLine(QStringLiteral("Updating registry entry: ") + name);
    if (!key.writeText(name, text)) debugLine(QStringLiteral("FAILED TO WRITE REGISTRY ENTRY!"));
}
