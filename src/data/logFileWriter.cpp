/*
 * Appends data lines to a log file, choosing the file on every call from what is on disk. write
 * resolves the stored path, then either looks up the rotated target or uses the plain path. The
 * rotated target is the first free numbered file, or the newest file when its last record's
 * six-digit counter is still below entriesPerFile. write then opens the file for append, closes a
 * cut-off last line, adds the header to a new or empty file and appends the record. record builds
 * the optional counter and timestamp prefix and strips line breaks from the data. The static
 * helpers are also used by the logging dialog to check a path before it is stored.
 */
#include "data/logFileWriter.h"

#include <QDir>
#include <QFile>
#include <QFileInfo>
#include <QLocale>

#include "link/resultCodes.h"
#include "platform/clock.h"
#include "platform/userFolders.h"
#include "services/debugWin.h"

namespace {

// The header as written: every line break in it, whatever its kind, becomes CR LF like
// every other line of the file.
QByteArray headerLines(const QString& header) {
    QByteArray text = header.toLatin1();
    // Order matters: CR LF first becomes LF so it is not doubled, then a lone CR becomes LF, and
    // finally every LF becomes CR LF; "a\r\nb\rc" ends as "a\r\nb\r\nc".
    text.replace("\r\n", "\n");
    text.replace('\r', '\n');
    text.replace("\n", "\r\n");
    return text;
}

// The byte offset where the last non-empty line of data starts.
qsizetype lastLineStart(const QByteArray& data, qsizetype end) {
    if (end == 0) return 0;
    // end already lies before any trailing breaks, so this finds the break in front of the last
    // line; with no break, the line starts at 0.
    const qsizetype lastBreak = data.lastIndexOf('\n', end - 1);
    return lastBreak < 0 ? 0 : lastBreak + 1;
}

// Creating the file is the one test that catches every reason a name cannot be
// created (too long, a name the file system refuses); the file goes again at once.
QString createAndRemove(const QString& fileName) {
    QFile probe(fileName);
    // NewOnly fails when the file already exists, so an existing file is never truncated or
    // removed here.
    if (!probe.open(QIODevice::WriteOnly | QIODevice::NewOnly)) return probe.errorString();
    probe.close();
    probe.remove();
    return QString();
}

}  // namespace

QString LogFileWriter::resolvePath(const QString& storedPath) {
    QString path = storedPath;
    path.replace(QLatin1Char('\\'), QLatin1Char('/'));
    // The test is on the stored text: "\x.log" becomes the data home followed by "/x.log", while
    // any other path, relative or absolute, only has its slashes changed.
    if (storedPath.startsWith(QLatin1Char('\\'))) return UserFolders::dataHome() + path;
    return path;
}

QString LogFileWriter::numberedPath(const QString& path, int n) {
    // Zero-padded to five digits: "/d/log.txt" with n = 7 gives "/d/log00007.txt"; a dot found
    // only before nameStart, as in "/d.x/log", puts the number at the end: "/d.x/log00007".
    const QString number = QStringLiteral("%1").arg(n, 5, 10, QLatin1Char('0'));
    const qsizetype nameStart = path.lastIndexOf(QLatin1Char('/')) + 1;
    const qsizetype dot = path.lastIndexOf(QLatin1Char('.'));
    if (dot < nameStart) return path + number;
    return path.left(dot) + number + path.mid(dot);
}

QString LogFileWriter::firstFile(const QString& path, bool rotate) {
    // A path ending in a slash names no file and is returned unchanged, so unwritableReason
    // reports the missing name.
    if (!rotate || QFileInfo(path).fileName().isEmpty()) return path;
    return numberedPath(path, 0);
}

QString LogFileWriter::unwritableReason(const QString& fileName) {
    const QFileInfo file(fileName);
    if (file.fileName().isEmpty()) return QStringLiteral("no file name is given");
    if (file.isDir()) return QStringLiteral("it is a folder, not a file");
    if (file.exists()) {
        // An existing file is judged by its write permission alone, without opening it.
        return file.isWritable() ? QString() : QStringLiteral("no write access to the file");
    }
    const QFileInfo folder(file.absolutePath());
    if (!folder.isDir()) {
        return QStringLiteral("the folder \"") + folder.filePath() +
               QStringLiteral("\" does not exist");
    }
    if (!folder.isWritable()) {
        return QStringLiteral("no write access to the folder \"") + folder.filePath() +
               QStringLiteral("\"");
    }
    // The folder checks can pass while creation still fails; a real create gives the system's
    // error text.
    return createAndRemove(fileName);
}

bool LogFileWriter::logFileExists(const QString& path) { return QFileInfo::exists(path); }

bool LogFileWriter::lastRecordCounter(const QString& fileName, int& counter) {
    QFile file(fileName);
    if (!file.open(QIODevice::ReadOnly)) return false;
    const qint64 size = file.size();
    // Only the tail is read; it grows until it holds the whole last line.
    qint64 tail = 256;
    for (;;) {
        tail = qMin(tail, size);
        file.seek(size - tail);
        const QByteArray data = file.read(tail);
        qsizetype end = data.size();
        while (end > 0 && (data[end - 1] == '\n' || data[end - 1] == '\r')) --end;
        // The tail held only line breaks, so the last line lies further back.
        if (end == 0 && tail < size) {
            tail *= 4;
            continue;
        }
        const qsizetype start = lastLineStart(data, end);
        // When start > 0, a break precedes the last line inside the tail, so the line is whole. An
        // empty file arrives here with tail 0 and fails the six-digit check.
        if (start > 0 || tail == size) {
            // Only the first six bytes are checked: a line "000041,..." gives 41.
            const QByteArray digits = data.mid(start, qMin<qsizetype>(6, end - start));
            if (digits.size() != 6) return false;
            for (const char c : digits) {
                if (c < '0' || c > '9') return false;
            }
            counter = digits.toInt();
            return true;
        }
        tail *= 4;
    }
}

int LogFileWriter::findRotatedTarget(const QString& path, Target& target) const {
    int firstFree = 0;
    while (firstFree <= MaxFileNumber && logFileExists(numberedPath(path, firstFree))) ++firstFree;
    if (firstFree > MaxFileNumber) {
        debugLine(QStringLiteral("ERR_MAX_LOG_FILES_REACHED"));
        return ERR_MAX_LOG_FILES_REACHED;
    }
    if (firstFree == 0) {
        target = {numberedPath(path, 0), 0, true};
        return ERR_NONE;
    }
    const QString newest = numberedPath(path, firstFree - 1);
    // Created by a run that ended before it wrote anything: it starts afresh.
    if (QFileInfo(newest).size() == 0) {
        target = {newest, 0, true};
        return ERR_NONE;
    }
    int last = 0;
    const bool counted = lastRecordCounter(newest, last);
    if (!counted) debugLine(QStringLiteral("Could not convert line number!"));
    const int counter = last + 1;
    // With entriesPerFile 3600, a last counter of 3598 gives 3599 and the record stays in the same
    // file; 3599 gives 3600, and a new file with a header starts at counter 0.
    if (!counted || counter >= options_.entriesPerFile) {
        target = {numberedPath(path, firstFree), 0, true};
    } else {
        target = {newest, counter, false};
    }
    return ERR_NONE;
}

QByteArray LogFileWriter::record(const QByteArray& line, const Target& target) const {
    QByteArray out;
    // The counter is padded to six digits, so 42 becomes "000042,", the form lastRecordCounter
    // reads back.
    if (options_.rotate) out += QByteArray::number(target.counter).rightJustified(6, '0') + ',';
    if (options_.addTimestamp) {
        // English names whatever the user's locale.
        out += QLocale::c().toString(clockNow(), QStringLiteral("ddd dd MMMM yyyy HH:mm:ss")).toLatin1();
        out += ", ";
    }
    QByteArray cleaned = line;
    // Breaks inside the line are removed so each record is one line and the counter stays at the
    // start of the last line.
    cleaned.replace('\n', QByteArray());
    cleaned.replace('\r', QByteArray());
    out += cleaned;
    out += "\r\n";
    return out;
}

int LogFileWriter::write(const QByteArray& line) {
    if (!options_.enabled) return ERR_LOGGING_DISABLED;
    const QString path = resolvePath(options_.path);

    Target target;
    if (options_.rotate) {
        const int found = findRotatedTarget(path, target);
        if (found != ERR_NONE) return found;
    } else {
        // Without rotation, the header goes only into a missing or empty file, and the counter is
        // unused.
        target = {path, 0, !logFileExists(path) || QFileInfo(path).size() == 0};
    }

    QFile file(target.fileName);
    if (!file.open(QIODevice::WriteOnly | QIODevice::Append)) {
        debugLine(QStringLiteral("Cannot open log file ") + target.fileName + QStringLiteral(": ") +
                  file.errorString());
        return ERR_LOG_WRITE_FAILED;
    }
    QByteArray out;
    // A record cut short by a crash is closed first, so the next record starts its own line.
    if (file.size() > 0) {
        char lastByte = 0;
        // A second, read-only handle reads the last byte, because the file is open write-only for
        // append.
        QFile reader(target.fileName);
        if (reader.open(QIODevice::ReadOnly) && reader.seek(file.size() - 1) &&
            reader.getChar(&lastByte) && lastByte != '\n') {
            out += "\r\n";
        }
    }
    if (target.writeHeader) {
        debugLine(QStringLiteral("Writing user header"));
        out += headerLines(options_.header) + "\r\n";
    }
    out += record(line, target);
    // A short write or a failed flush is reported as a failure; bytes already written may stay in
    // the file.
    if (file.write(out) != out.size() || !file.flush()) {
        debugLine(QStringLiteral("Cannot write log file ") + target.fileName + QStringLiteral(": ") +
                  file.errorString());
        return ERR_LOG_WRITE_FAILED;
    }
    return ERR_NONE;
}
