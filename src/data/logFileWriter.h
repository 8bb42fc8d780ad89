#pragma once

#include <QByteArray>
#include <QString>

// What the log writer is told to do; the logging dialog edits it.
struct LogOptions {
    QString path = QStringLiteral("\\Nimbalo.log");  // as stored; see LogFileWriter::resolvePath
    QString header = QStringLiteral("Logfile");
    int entriesPerFile = 3600;
    bool enabled = false;
    bool addTimestamp = true;
    bool rotate = true;
};

// Appends accepted data lines to the log, one record per line.
//
// With rotation on, records go to numbered files (the number, 00000-02047, goes
// in front of the file name's last "."); each file holds entriesPerFile records
// counted 000000 upwards and begins with the user header. Nothing is kept
// between lines: each write finds its file and counter on disk, so numbering
// continues across connections and restarts.
class LogFileWriter {
public:
    static constexpr int MaxFileNumber = 2047;

    explicit LogFileWriter(LogOptions options = {}) : options_(std::move(options)) {}

    void setOptions(const LogOptions& options) { options_ = options; }
    const LogOptions& options() const { return options_; }

    // 0, ERR_MAX_LOG_FILES_REACHED, ERR_LOGGING_DISABLED or ERR_LOG_WRITE_FAILED.
    int write(const QByteArray& line);

    // A stored path as a file path here: backslashes become slashes, and a path
    // that starts with one lies under the user's data home.
    static QString resolvePath(const QString& storedPath);
    // The path with file number n in front of the file name's last "." (at the
    // end when the name has none).
    static QString numberedPath(const QString& path, int n);
    // The file a log at path starts in: with rotation on, file number 0 (every
    // numbered file lies in its folder). A path that names no file stays as it is.
    static QString firstFile(const QString& path, bool rotate);
    // Why the file can be neither created nor appended to; empty when it can.
    // Leaves the disk as it was: an existing file is not opened, a missing one
    // that could be created is removed again.
    static QString unwritableReason(const QString& fileName);
    // True when the path names an existing file or folder.
    static bool logFileExists(const QString& path);
    // The counter of a file's last record; false when it does not start with six digits.
    static bool lastRecordCounter(const QString& fileName, int& counter);

private:
    struct Target {
        QString fileName;
        int counter = 0;
        bool writeHeader = false;
    };
    int findRotatedTarget(const QString& path, Target& target) const;
    QByteArray record(const QByteArray& line, const Target& target) const;

    LogOptions options_;
};
