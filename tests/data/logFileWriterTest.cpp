/*
 * Exercises LogFileWriter: each written line becomes a record that starts with a six-digit
 * counter, under a header, in numbered files that roll over after entriesPerFile records. The
 * LogWriter fixture pins the clock so timestamps are fixed, puts the log in a temporary folder
 * with three entries per file, and restores the previous clock source in TearDown. Its write
 * helper applies the options before every call, so a test can change them between writes. Several
 * tests seed files on disk first to show how the writer resumes from the newest file and its last
 * counter. The LogPaths tests cover numberedPath, which inserts a five-digit number before the
 * extension, and resolvePath.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QTemporaryDir>
#include <clocale>

#include "data/logFileWriter.h"
#include "fixtures/fakeServices.h"
#include "link/resultCodes.h"
#include "platform/clock.h"

namespace {

// Line2 starts with the LF that leads each received line after the first; the expected records
// below show that this LF is dropped.
const QByteArray Line1 = "\x02Q,1\x03" "11";
const QByteArray Line2 = "\n\x02Q,2\x03" "12";

// It returns a marker text instead of failing, so a missing file shows up as a readable mismatch
// in the comparison.
QByteArray readAll(const QString& name) {
    QFile file(name);
    if (!file.open(QIODevice::ReadOnly)) return "<missing>";
    return file.readAll();
}

void writeFile(const QString& name, const QByteArray& content) {
    QFile file(name);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
}

class LogWriter : public ::testing::Test {
protected:
    void SetUp() override {
        // setClockSource returns the source it replaces; keeping it lets TearDown put it back, so
        // the fixed time does not leak into other tests.
        previousClock = setClockSource([] {
            return QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9));
        });
        options.path = dir.path() + "/run.log";
        options.header = "Header";
        options.enabled = true;
        options.addTimestamp = false;
        options.rotate = true;
        options.entriesPerFile = 3;
    }
    void TearDown() override { setClockSource(previousClock); }

    QString numbered(int n) const { return LogFileWriter::numberedPath(options.path, n); }
    // setOptions runs before every write, so changes a test makes to options after SetUp take
    // effect on the next line.
    int write(const QByteArray& line) {
        writer.setOptions(options);
        return writer.write(line);
    }

    QTemporaryDir dir;
    LogOptions options;
    LogFileWriter writer;
    ClockSource previousClock;
    SystemDebugCapture debugOutput;
};

TEST_F(LogWriter, RotationFillsFilesByteExactly) {
    // Four lines with three entries per file: records 0 to 2 go to run00000.log, the fourth starts
    // run00001.log with its own header and counter 000000, and no third file is made. Every record
    // ends in CR LF.
    for (int i = 0; i < 4; ++i) ASSERT_EQ(write(i % 2 ? Line2 : Line1), ERR_NONE);
    EXPECT_EQ(readAll(dir.path() + "/run00000.log"),
              "Header\r\n000000,\x02Q,1\x03" "11\r\n000001,\x02Q,2\x03" "12\r\n000002,\x02Q,1\x03" "11\r\n");
    EXPECT_EQ(readAll(dir.path() + "/run00001.log"), "Header\r\n000000,\x02Q,2\x03" "12\r\n");
    EXPECT_FALSE(QFile::exists(dir.path() + "/run00002.log"));
}

TEST_F(LogWriter, TimestampIsEnglishWhateverTheLocale) {
    // setlocale may return null, hence the "C" fallback; the text is copied because the returned
    // pointer may be overwritten by the next setlocale call.
    const char* previous = std::setlocale(LC_TIME, nullptr);
    const std::string saved = previous ? previous : "C";
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    std::setlocale(LC_TIME, "fr_FR.UTF-8");
    options.addTimestamp = true;
    ASSERT_EQ(write(Line1), ERR_NONE);
    QLocale::setDefault(QLocale::c());
    std::setlocale(LC_TIME, saved.c_str());
    // With a timestamp, a record is the counter, the timestamp, then a comma and a space before
    // the line, and the day and month names stay English under the French locale.
    EXPECT_EQ(readAll(numbered(0)),
              "Header\r\n000000,Mon 03 March 2025 14:05:09, \x02Q,1\x03" "11\r\n");
}

TEST_F(LogWriter, NumberingContinuesFromFilesOnDisk) {
    // File 0 holds three records and is already full, and file 1 holds one, so the next write
    // appends to file 1 with counter 000001.
    writeFile(numbered(0), "Header\r\n000000,a\r\n000001,b\r\n000002,c\r\n");
    writeFile(numbered(1), "Header\r\n000000,a\r\n");
    ASSERT_EQ(write("x"), ERR_NONE);
    EXPECT_EQ(readAll(numbered(1)), "Header\r\n000000,a\r\n000001,x\r\n");
}

TEST_F(LogWriter, FullNewestFileStartsTheNext) {
    // The newest file's last counter is 000002, so with three per file it counts as full even
    // though it holds only one record. Only the counter decides, not how many lines the file has.
    writeFile(numbered(0), "Header\r\n000002,short\r\n");
    ASSERT_EQ(write("x"), ERR_NONE);
    EXPECT_EQ(readAll(numbered(1)), "Header\r\n000000,x\r\n");
}

TEST_F(LogWriter, GapAtZeroStartsFileZero) {
    // With file 0 absent, the writer starts at 0 instead of continuing after file 1.
    writeFile(numbered(1), "Header\r\n000000,a\r\n");
    ASSERT_EQ(write("x"), ERR_NONE);
    EXPECT_EQ(readAll(numbered(0)), "Header\r\n000000,x\r\n");
}

TEST_F(LogWriter, HeaderOnlyFileCountsAsFull) {
    // A file holding only a header has no counter to read. The writer logs the failed conversion,
    // treats the file as full and moves on to file 1.
    writeFile(numbered(0), "Logfile\r\n");
    ASSERT_EQ(write("x"), ERR_NONE);
    EXPECT_TRUE(debugOutput.contains("Could not convert line number!"));
    EXPECT_EQ(readAll(numbered(1)), "Header\r\n000000,x\r\n");
}

// A run killed between creating a file and writing to it leaves it empty.
TEST_F(LogWriter, EmptyNewestFileIsFilledFromTheStart) {
    // An empty newest file has no header, so it is filled from the start with the header and
    // counter 000000 rather than skipped.
    writeFile(numbered(0), "Header\r\n000000,a\r\n000001,b\r\n000002,c\r\n");
    writeFile(numbered(1), "");
    ASSERT_EQ(write("x"), ERR_NONE);
    EXPECT_EQ(readAll(numbered(1)), "Header\r\n000000,x\r\n");
    EXPECT_FALSE(QFile::exists(numbered(2)));
}

TEST_F(LogWriter, EmptyFileGetsTheHeaderWithRotationOff) {
    // Without rotation the file is the plain path, records carry no counter, and an empty existing
    // file still receives the header.
    options.rotate = false;
    writeFile(options.path, "");
    ASSERT_EQ(write("x"), ERR_NONE);
    EXPECT_EQ(readAll(options.path), "Header\r\nx\r\n");
}

TEST_F(LogWriter, LongFileFindsItsLastCounterFromTheTail) {
    // Two thousand records of about 310 bytes each make a file of roughly 620 KB, so the last
    // counter lies far from the start; the next record must be 002000.
    QByteArray content = "Header\r\n";
    for (int i = 0; i < 2000; ++i) {
        content += QByteArray::number(i).rightJustified(6, '0') + ',' + QByteArray(300, 'x') + "\r\n";
    }
    writeFile(numbered(0), content);
    options.entriesPerFile = 5000;
    ASSERT_EQ(write("y"), ERR_NONE);
    EXPECT_TRUE(readAll(numbered(0)).endsWith("\r\n002000,y\r\n"));
}

TEST_F(LogWriter, RecordCutShortByACrashIsClosedAndCounted) {
    // The last record lacks its CR LF. The writer closes it before appending, and reads 000001
    // from the partial record to continue with 000002.
    writeFile(numbered(0), "Header\r\n000000,a\r\n000001,b");
    ASSERT_EQ(write("c"), ERR_NONE);
    EXPECT_EQ(readAll(numbered(0)), "Header\r\n000000,a\r\n000001,b\r\n000002,c\r\n");
}

TEST_F(LogWriter, EntriesPerFileZeroStartsAFileEveryLine) {
    // With entriesPerFile at 0, every line opens a new file, each with a header and counter
    // 000000.
    options.entriesPerFile = 0;
    ASSERT_EQ(write("a"), ERR_NONE);
    ASSERT_EQ(write("b"), ERR_NONE);
    EXPECT_EQ(readAll(numbered(0)), "Header\r\n000000,a\r\n");
    EXPECT_EQ(readAll(numbered(1)), "Header\r\n000000,b\r\n");
}

TEST_F(LogWriter, AllNumbersTakenGives22) {
    // Files 0 through MaxFileNumber all exist, so no number is left for a new file; write fails
    // and logs the error's name.
    for (int n = 0; n <= LogFileWriter::MaxFileNumber; ++n) writeFile(numbered(n), "");
    EXPECT_EQ(write("x"), ERR_MAX_LOG_FILES_REACHED);
    EXPECT_TRUE(debugOutput.contains("ERR_MAX_LOG_FILES_REACHED"));
}

TEST_F(LogWriter, RotationOffWritesHeaderOnce) {
    options.rotate = false;
    // Line breaks inside the written text are removed, so "a\r\nb" becomes "ab", and the header
    // appears only once across both writes.
    ASSERT_EQ(write("a\r\nb"), ERR_NONE);
    ASSERT_EQ(write("c"), ERR_NONE);
    EXPECT_EQ(readAll(options.path), "Header\r\nab\r\nc\r\n");
}

TEST_F(LogWriter, HeaderLineBreaksBecomeCrLf) {
    options.rotate = false;
    // LF, CR LF and CR in the header all come out as CR LF. The file is removed each round so that
    // the header is written afresh.
    for (const char* header :
         {"Station 7\nSite north", "Station 7\r\nSite north", "Station 7\rSite north"}) {
        SCOPED_TRACE(header);
        QFile::remove(options.path);
        options.header = header;
        ASSERT_EQ(write("x"), ERR_NONE);
        EXPECT_EQ(readAll(options.path), "Station 7\r\nSite north\r\nx\r\n");
    }
}

TEST_F(LogWriter, DisabledTouchesNothing) {
    // A disabled writer returns its error without creating any file.
    options.enabled = false;
    EXPECT_EQ(write("a"), ERR_LOGGING_DISABLED);
    EXPECT_TRUE(QDir(dir.path()).isEmpty());
}

TEST_F(LogWriter, UnwritablePathGives25) {
    // A missing folder fails the same way with rotation on and off, and the writer does not create
    // the folder.
    options.path = dir.path() + "/missing-folder/run.log";
    EXPECT_EQ(write("a"), ERR_LOG_WRITE_FAILED);
    options.rotate = false;
    EXPECT_EQ(write("a"), ERR_LOG_WRITE_FAILED);
}

TEST(LogPaths, NumberGoesBeforeTheFileNamesLastDot) {
    struct Row {
        const char* path;
        const char* expected;
    };
    // The number goes before the last dot of the file name only; a dot in a folder name, or no dot
    // at all, puts the number at the end.
    const Row rows[] = {
        {"/data/Nimbalo.log", "/data/Nimbalo00007.log"},
        {"/data/a.b.log", "/data/a.b00007.log"},
        {"logs.d/run", "logs.d/run00007"},
        {"/data/noext", "/data/noext00007"},
        {"plain.txt", "plain00007.txt"},
    };
    for (const Row& row : rows) EXPECT_EQ(LogFileWriter::numberedPath(row.path, 7), row.expected);
}

TEST(LogPaths, StoredPathsResolve) {
    const QString dataHome = qEnvironmentVariable("XDG_DATA_HOME");
    // A stored path that starts with a backslash is placed under XDG_DATA_HOME with its
    // backslashes turned into slashes; an absolute path is kept as it is.
    EXPECT_EQ(LogFileWriter::resolvePath("\\Nimbalo.log"), dataHome + "/Nimbalo.log");
    EXPECT_EQ(LogFileWriter::resolvePath("\\logs\\a.log"), dataHome + "/logs/a.log");
    EXPECT_EQ(LogFileWriter::resolvePath("/var/tmp/a.log"), "/var/tmp/a.log");
}

TEST(LogPaths, FolderDotDoesNotTakeTheNumber) {
    QTemporaryDir dir;
    ASSERT_TRUE(QDir(dir.path()).mkdir("logs.d"));
    LogOptions options;
    options.path = dir.path() + "/logs.d/run";
    options.enabled = true;
    options.addTimestamp = false;
    // The file written is logs.d/run00000, so numbering applies with these options and the
    // folder's dot is passed over.
    LogFileWriter writer(options);
    ASSERT_EQ(writer.write("x"), ERR_NONE);
    EXPECT_TRUE(QFile::exists(dir.path() + "/logs.d/run00000"));
}

}  // namespace
