#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QRegularExpression>
#include <QTemporaryDir>

#include "data/logFileWriter.h"
#include "fixtures/killedChild.h"
#include "link/resultCodes.h"

namespace {

// The child finds the log path here and logs lines until it is killed.
const char KilledLogJob[] = "NIMBALO_TEST_KILLED_LOG_JOB";
const QByteArray Line =
    "\x02Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,\x03"
    "2C";

LogOptions optionsFor(const QString& path) {
    LogOptions options;
    options.path = path;
    options.header = "Header";
    options.enabled = true;
    options.addTimestamp = false;
    options.rotate = true;
    options.entriesPerFile = 50;
    return options;
}

// Checks every file of the log: the header, then records counted from 0 up, each
// whole; a record cut short may stand before the next one, which takes the number
// after it; only the newest file may be empty. The last counter, or -1 when the
// newest file is empty or ends with a cut record that carries no number.
struct LogCheck {
    int files = 0;
    int records = 0;
    int lastCounter = -1;
    bool newestEmpty = false;
    QString fault;
};

LogCheck checkLog(const QString& path) {
    static const QRegularExpression whole(QStringLiteral("^(\\d{6}),(.*)$"));
    const QString expected = QString::fromLatin1(Line);
    LogCheck check;
    for (int n = 0; LogFileWriter::logFileExists(LogFileWriter::numberedPath(path, n)); ++n) {
        QFile file(LogFileWriter::numberedPath(path, n));
        if (!file.open(QIODevice::ReadOnly)) return {0, 0, -1, false, file.errorString()};
        const QString text = QString::fromLatin1(file.readAll());
        ++check.files;
        // Killed between creating the file and writing to it.
        check.newestEmpty = text.isEmpty();
        if (check.newestEmpty) {
            check.lastCounter = -1;
            continue;
        }
        const QStringList lines = text.split(QStringLiteral("\r\n"));
        const QString where = file.fileName() + QStringLiteral(": ");
        if (lines.first() != QLatin1String("Header")) {
            check.fault = where + QStringLiteral("no header");
            return check;
        }
        int next = 0;
        check.lastCounter = -1;
        for (qsizetype i = 1; i < lines.size(); ++i) {
            const QString& line = lines[i];
            const bool last = i == lines.size() - 1;
            if (last && line.isEmpty()) break;  // the file ends with CR LF
            const auto match = whole.match(line);
            const bool isWhole = match.hasMatch() && match.captured(2) == expected;
            const QString cutOf =
                QStringLiteral("%1,").arg(next, 6, 10, QLatin1Char('0')) + expected;
            if (!isWhole && !cutOf.startsWith(line)) {
                check.fault = where + QStringLiteral("not a record: ") + line;
                return check;
            }
            if (isWhole && match.captured(1).toInt() != next) {
                check.fault = where + QStringLiteral("record %1 where %2 was due")
                                          .arg(match.captured(1), QString::number(next));
                return check;
            }
            if (isWhole) ++check.records;
            // A cut record with its six digits still counts.
            check.lastCounter = line.size() >= 6 ? next : -1;
            ++next;
        }
    }
    return check;
}

TEST(LogWriteKilled, NextStartContinuesTheCounterWithWholeRecords) {
    const QString job = KilledChild::jobOf(KilledLogJob);
    if (!job.isEmpty()) {
        LogFileWriter writer(optionsFor(job));
        for (int n = 0;; ++n) {
            ASSERT_EQ(writer.write(Line), ERR_NONE);
            if (n == 0) KilledChild::reportLooping();
        }
    }

    QTemporaryDir dir;
    const QString path = dir.filePath(QStringLiteral("run.log"));
    KilledChild child(QStringLiteral("LogWriteKilled.*"), QLatin1String(KilledLogJob));
    LogFileWriter writer(optionsFor(path));
    for (int kill = 0; kill < 10; ++kill) {
        QString error;
        ASSERT_TRUE(child.runAndKill(path, 40, error)) << error.toStdString();
        const LogCheck before = checkLog(path);
        ASSERT_TRUE(before.fault.isEmpty())
            << "kill " << kill << ": " << before.fault.toStdString();

        // The next start goes on from the record the killed one wrote last.
        ASSERT_EQ(writer.write(Line), ERR_NONE);
        const LogCheck after = checkLog(path);
        ASSERT_TRUE(after.fault.isEmpty()) << "kill " << kill << ": " << after.fault.toStdString();
        EXPECT_EQ(after.records, before.records + 1);
        const bool newFile =
            !before.newestEmpty && (before.lastCounter < 0 || before.lastCounter + 1 >= 50);
        EXPECT_EQ(after.files, before.files + (newFile ? 1 : 0)) << "kill " << kill;
        EXPECT_EQ(after.lastCounter, newFile ? 0 : before.lastCounter + 1) << "kill " << kill;
    }
}

}  // namespace
