#pragma once

#include <QDialog>
#include <QString>

#include "data/logFileWriter.h"

class QCheckBox;
class QGroupBox;
class QLabel;
class QLineEdit;
class QPlainTextEdit;
class QPushButton;
class TLanguage;
class TRegistryHandler;

// The log writer of one connection and its dialog: the Logging settings are
// read at construction and written by OK; every accepted data line goes to
// WriteLogLine.
class TFormLogging : public QDialog {
    Q_OBJECT
public:
    static constexpr int ClientWidth = 380;
    static constexpr int ClientHeight = 468;
    static constexpr int MaxHeaderLength = 255;
    static constexpr int MaxEntriesPerFile = 65536;
    static constexpr int EntriesWhenNotANumber = 3600;

    // The registry holder is not used.
    TFormLogging(QWidget* owner, TLanguage* language, TRegistryHandler* registry);
    ~TFormLogging() override;

    // 0, ERR_MAX_LOG_FILES_REACHED, ERR_LOGGING_DISABLED or ERR_LOG_WRITE_FAILED.
    int WriteLogLine(const QString& line);
    // True when the path names an existing file or folder.
    static bool LogFileExists(const QString& path);

    // Shows the dialog modally through the message service, controls filled from the fields.
    int ShowModal();
    // Controls := fields; edits of an earlier showing are dropped.
    void FormShow();
    void ButtonOkClick();
    void ButtonCancelClick();
    // A chosen name becomes the log file path at once.
    void ButtonSelectSaveLocationClick();
    void CheckBoxLogFileRotationClick();

    const LogOptions& Options() const { return writer_.options(); }

    QCheckBox* CheckBoxEnabled;
    QGroupBox* gbLabelLogLocation;
    QLineEdit* EditLogLocation;
    QPushButton* ButtonSelectSaveLocation;
    QGroupBox* gbLogFileHeader;
    QPlainTextEdit* MemoLogfileHeader;
    QGroupBox* GroupBox2;
    QCheckBox* CheckBoxLogFileRotation;
    QLabel* LabelEntriesPerFile;
    QLineEdit* EditEntriesPerFile;
    QCheckBox* CheckBoxAddTimestamp;
    QPushButton* ButtonOk;
    QPushButton* ButtonCancel;

protected:
    // Enter in the header memo adds no line break.
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QString translate(const char* key) const;
    void readSettings();
    void writeSettings();
    LogOptions optionsFromControls() const;
    // False, with the box that says why, when logging could not write its first file.
    bool logFileWritable(const LogOptions& options) const;
    // Above the limit: the limit, shown in the edit and told in a box.
    void limitEntriesPerFile(LogOptions& options);
    void limitHeader();

    TLanguage* language_;
    LogFileWriter writer_;
};
