#pragma once

#include <QString>
#include <cstdint>
#include <optional>

// A small file of named values: plain texts and 32-bit numbers, one "name=value"
// line each, UTF-8. Texts are kept exactly (backslash, CR, LF and NUL escaped),
// so a hand-edited "report=A,B" reads back as the text "A,B". Every read looks
// at the file as it is now; every write replaces the file atomically.
class KeyValueStore {
public:
    explicit KeyValueStore(QString filePath);

    // Makes the store's folder. False when the folder cannot be made or the
    // store cannot be written there; every later access then fails.
    bool open();
    bool isOpen() const { return open_; }
    const QString& filePath() const { return filePath_; }

    // The stored text; nothing when the name is missing or the store unusable.
    std::optional<QString> readText(const QString& name) const;
    // The stored number; a value that is not a well-formed 32-bit number counts as missing.
    std::optional<std::int32_t> readNumber(const QString& name) const;

    bool writeText(const QString& name, const QString& text);
    bool writeNumber(const QString& name, std::int32_t value);

    // "<config home>/Corvel/Nimbalo.conf", the config home being $XDG_CONFIG_HOME or ~/.config.
    static QString userStorePath();

    // Escaping of one stored value, exposed for tests.
    static QString escape(const QString& text);
    static QString unescape(const QString& stored);
    static std::optional<std::int32_t> parseNumber(const QString& text);

private:
    bool readLines(QStringList& lines) const;

    QString filePath_;
    bool open_ = false;
};
