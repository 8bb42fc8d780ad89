/*
 * Stores named values in a line-based file. Every read loads the whole file through readLines and
 * takes the first non-comment line whose unescaped name matches. Every write loads it the same
 * way, replaces that line or appends one, and writes the whole file back through QSaveFile. open
 * must succeed first; while open_ is false, reads return nothing and writes return false.
 */
#include "platform/keyValueStore.h"
#include "platform/userFolders.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QSaveFile>
#include <QStringList>
#include <limits>

namespace {

// The value part of a "name=value" line when the line holds that name.
std::optional<QString> valueOf(const QString& line, const QString& name) {
    // The name ends at the first '=', so a=b=c holds name a and value b=c; a stored \e in the name
    // matches '='.
    const qsizetype eq = line.indexOf(u'=');
    if (eq < 0) return std::nullopt;
    if (KeyValueStore::unescape(line.left(eq)) != name) return std::nullopt;
    return line.mid(eq + 1);
}

// Lines starting with '#' or ';' are skipped by reads and never replaced by writes.
bool isComment(const QString& line) { return line.startsWith(u'#') || line.startsWith(u';'); }

}  // namespace

KeyValueStore::KeyValueStore(QString filePath) : filePath_(std::move(filePath)) {}

QString KeyValueStore::userStorePath() {
    return UserFolders::configHome() + QStringLiteral("/Corvel/Nimbalo.conf");
}

bool KeyValueStore::open() {
    const QFileInfo file(filePath_);
    const QString folder = file.absolutePath();
    // Cleared first, so a failed reopen disables a store that was usable.
    open_ = false;
    if (!QDir().mkpath(folder)) return false;
    const QFileInfo folderInfo(folder);
    if (!folderInfo.isDir() || !folderInfo.isWritable()) return false;
    // An existing path must be a readable and writable regular file; a missing file is accepted
    // and is created by the first write.
    if (file.exists() && (!file.isFile() || !file.isReadable() || !file.isWritable())) return false;
    open_ = true;
    return true;
}

// Values keep '=' as is; writeText turns it into \e on the name side only.
QString KeyValueStore::escape(const QString& text) {
    QString out;
    out.reserve(text.size());
    for (const QChar c : text) {
        switch (c.unicode()) {
            case u'\\':
                out += QStringLiteral("\\\\");
                break;
            case u'\n':
                out += QStringLiteral("\\n");
                break;
            case u'\r':
                out += QStringLiteral("\\r");
                break;
            case u'\0':
                out += QStringLiteral("\\0");
                break;
            default:
                out += c;
        }
    }
    return out;
}

QString KeyValueStore::unescape(const QString& stored) {
    QString out;
    out.reserve(stored.size());
    for (qsizetype i = 0; i < stored.size(); ++i) {
        const QChar c = stored.at(i);
        // A lone trailing backslash is kept as a backslash.
        if (c != u'\\' || i + 1 == stored.size()) {
            out += c;
            continue;
        }
        const QChar next = stored.at(++i);
        switch (next.unicode()) {
            case u'n':
                out += u'\n';
                break;
            case u'r':
                out += u'\r';
                break;
            case u'0':
                out += QChar(u'\0');
                break;
            case u'e':
                out += u'=';
                break;
            default:
                out += next;  // "\\" and anything unknown: the character itself
        }
    }
    return out;
}

std::optional<std::int32_t> KeyValueStore::parseNumber(const QString& text) {
    const QString trimmed = text.trimmed();
    if (trimmed.isEmpty()) return std::nullopt;
    // Only an optional sign followed by ASCII digits passes, so 0x10, 1.5 and 12 3 are refused
    // before conversion.
    qsizetype start = (trimmed.front() == u'-' || trimmed.front() == u'+') ? 1 : 0;
    if (start == trimmed.size()) return std::nullopt;
    for (qsizetype i = start; i < trimmed.size(); ++i) {
        if (trimmed.at(i) < u'0' || trimmed.at(i) > u'9') return std::nullopt;
    }
    bool ok = false;
    const qlonglong value = trimmed.toLongLong(&ok, 10);
    // Values beyond 32 bits, such as 2147483648, count as missing.
    if (!ok || value < std::numeric_limits<std::int32_t>::min() ||
        value > std::numeric_limits<std::int32_t>::max()) {
        return std::nullopt;
    }
    return static_cast<std::int32_t>(value);
}

bool KeyValueStore::readLines(QStringList& lines) const {
    lines.clear();
    QFile file(filePath_);
    // A store not yet written reads as empty, not as an error.
    if (!file.exists()) return true;
    if (!file.open(QIODevice::ReadOnly)) return false;
    const QString content = QString::fromUtf8(file.readAll());
    lines = content.split(u'\n');
    for (QString& line : lines) {
        if (line.endsWith(u'\r')) line.chop(1);
    }
    while (!lines.isEmpty() && lines.last().isEmpty()) lines.removeLast();
    return true;
}

std::optional<QString> KeyValueStore::readText(const QString& name) const {
    if (!open_) return std::nullopt;
    QStringList lines;
    if (!readLines(lines)) return std::nullopt;
    for (const QString& line : lines) {
        if (isComment(line)) continue;
        // With duplicate names the first line wins, the same line writeText replaces.
        if (auto value = valueOf(line, name)) return unescape(*value);
    }
    return std::nullopt;
}

std::optional<std::int32_t> KeyValueStore::readNumber(const QString& name) const {
    const auto text = readText(name);
    if (!text) return std::nullopt;
    return parseNumber(*text);
}

bool KeyValueStore::writeText(const QString& name, const QString& text) {
    if (!open_) return false;
    QStringList lines;
    if (!readLines(lines)) return false;
    // A name never holds "=", which ends it; values may.
    QString storedName = escape(name);
    storedName.replace(u'=', QStringLiteral("\\e"));
    const QString entry = storedName + u'=' + escape(text);
    bool replaced = false;
    for (QString& line : lines) {
        if (!isComment(line) && valueOf(line, name)) {
            line = entry;
            replaced = true;
            break;
        }
    }
    if (!replaced) lines.append(entry);

    // Written to a temporary file and renamed on commit, so a reader never sees a half-written
    // store; a short write discards it.
    QSaveFile file(filePath_);
    if (!file.open(QIODevice::WriteOnly)) return false;
    const QByteArray bytes = (lines.join(u'\n') + u'\n').toUtf8();
    if (file.write(bytes) != bytes.size()) {
        file.cancelWriting();
        return false;
    }
    return file.commit();
}

// Stored as decimal text, which parseNumber reads back for any 32-bit value.
bool KeyValueStore::writeNumber(const QString& name, std::int32_t value) {
    return writeText(name, QString::number(value));
}
