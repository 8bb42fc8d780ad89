/*
 * Implements the modal logging dialog and the log writer it owns. readSettings loads LogOptions
 * from the GUI settings store into writer_, and FormShow copies them into the controls. OK reads
 * the controls back into options and, when logging is enabled, checks that the first log file can
 * be written. It then caps the entries per file and stores the options in writer_ and in the
 * settings. WriteLogLine hands each data line to writer_ as Latin-1 bytes, so logging follows the
 * options last accepted. The header edit is cut to MaxHeaderLength characters, and Enter is
 * swallowed there.
 */
#include "data/logging.h"

#include <QCheckBox>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QSignalBlocker>
#include <QTextCursor>

#include "link/resultCodes.h"
#include "platform/messageService.h"
#include "services/guiSettings.h"
#include "services/lang.h"
#include "services/mainServices.h"

namespace {

const QString SaveFilter = QStringLiteral("Log file (*.log);;Text file (*.txt);;All files (*)");

// Null when there is no main form; readSettings then keeps the defaults and writeSettings stores
// nothing.
TfrmGuiSettings* settingsStore() { return FormMain ? FormMain->GetSettings() : nullptr; }

}  // namespace

TFormLogging::TFormLogging(QWidget* owner, TLanguage* language, TRegistryHandler*)
    : QDialog(owner, Qt::Dialog | Qt::WindowTitleHint | Qt::WindowSystemMenuHint |
                         Qt::WindowCloseButtonHint | Qt::MSWindowsFixedSizeDialogHint),
      language_(language) {
    setObjectName(QStringLiteral("FormLogging"));
    setModal(true);
    setFixedSize(ClientWidth, ClientHeight);

    CheckBoxEnabled = new QCheckBox(this);
    CheckBoxEnabled->setObjectName(QStringLiteral("CheckBoxEnabled"));
    CheckBoxEnabled->setGeometry(16, 12, 348, 22);

    gbLabelLogLocation = new QGroupBox(this);
    gbLabelLogLocation->setObjectName(QStringLiteral("gbLabelLogLocation"));
    gbLabelLogLocation->setGeometry(12, 42, 356, 68);
    EditLogLocation = new QLineEdit(gbLabelLogLocation);
    EditLogLocation->setObjectName(QStringLiteral("EditLogLocation"));
    EditLogLocation->setGeometry(10, 28, 238, 26);
    ButtonSelectSaveLocation = new QPushButton(gbLabelLogLocation);
    ButtonSelectSaveLocation->setObjectName(QStringLiteral("ButtonSelectSaveLocation"));
    ButtonSelectSaveLocation->setGeometry(256, 27, 90, 28);

    gbLogFileHeader = new QGroupBox(this);
    gbLogFileHeader->setObjectName(QStringLiteral("gbLogFileHeader"));
    gbLogFileHeader->setGeometry(12, 118, 356, 112);
    MemoLogfileHeader = new QPlainTextEdit(gbLogFileHeader);
    MemoLogfileHeader->setObjectName(QStringLiteral("MemoLogfileHeader"));
    MemoLogfileHeader->setGeometry(10, 26, 336, 76);
    MemoLogfileHeader->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Tab moves focus instead of inserting a tab character.
    MemoLogfileHeader->setTabChangesFocus(true);
    // The filter swallows Return and Enter in this edit.
    MemoLogfileHeader->installEventFilter(this);

    GroupBox2 = new QGroupBox(QStringLiteral("Log File Rotation"), this);
    GroupBox2->setObjectName(QStringLiteral("GroupBox2"));
    GroupBox2->setGeometry(12, 238, 356, 104);
    CheckBoxLogFileRotation = new QCheckBox(GroupBox2);
    CheckBoxLogFileRotation->setObjectName(QStringLiteral("CheckBoxLogFileRotation"));
    CheckBoxLogFileRotation->setGeometry(10, 26, 336, 22);
    LabelEntriesPerFile = new QLabel(GroupBox2);
    LabelEntriesPerFile->setObjectName(QStringLiteral("LabelEntriesPerFile"));
    LabelEntriesPerFile->setGeometry(10, 62, 260, 22);
    EditEntriesPerFile = new QLineEdit(GroupBox2);
    EditEntriesPerFile->setObjectName(QStringLiteral("EditEntriesPerFile"));
    EditEntriesPerFile->setGeometry(274, 60, 72, 26);

    CheckBoxAddTimestamp = new QCheckBox(this);
    CheckBoxAddTimestamp->setObjectName(QStringLiteral("CheckBoxAddTimestamp"));
    CheckBoxAddTimestamp->setGeometry(16, 354, 348, 22);

    ButtonOk = new QPushButton(this);
    ButtonOk->setObjectName(QStringLiteral("ButtonOk"));
    ButtonOk->setGeometry(92, 420, 90, 30);
    ButtonCancel = new QPushButton(this);
    ButtonCancel->setObjectName(QStringLiteral("ButtonCancel"));
    ButtonCancel->setGeometry(198, 420, 90, 30);

    // Enter in an edit presses no button (it would open Browse or close the dialog).
    for (QPushButton* button : {ButtonSelectSaveLocation, ButtonOk, ButtonCancel}) {
        button->setAutoDefault(false);
    }

    connect(ButtonOk, &QPushButton::clicked, this, &TFormLogging::ButtonOkClick);
    connect(ButtonCancel, &QPushButton::clicked, this, &TFormLogging::ButtonCancelClick);
    connect(ButtonSelectSaveLocation, &QPushButton::clicked, this,
            &TFormLogging::ButtonSelectSaveLocationClick);
    connect(CheckBoxLogFileRotation, &QCheckBox::toggled, this,
            &TFormLogging::CheckBoxLogFileRotationClick);
    // Every change, typed or pasted, is cut back to MaxHeaderLength.
    connect(MemoLogfileHeader, &QPlainTextEdit::textChanged, this, &TFormLogging::limitHeader);

    // The settings are loaded before FormShow fills the controls from them; the translated
    // captions are set afterwards.
    readSettings();
    FormShow();

    setWindowTitle(translate("LOGGING"));
    CheckBoxEnabled->setText(translate("ENABLE_LOGGING"));
    gbLabelLogLocation->setTitle(translate("LOG_FILE_LOCATION"));
    ButtonSelectSaveLocation->setText(translate("BROWSE"));
    gbLogFileHeader->setTitle(translate("LOG_FILE_HEADER"));
    CheckBoxLogFileRotation->setText(translate("LOG_FILE_ROTATION"));
    LabelEntriesPerFile->setText(translate("MAX_ENTRIES_PER_LOG_FILE"));
    CheckBoxAddTimestamp->setText(translate("PREPEND_TIMESTAMP"));
    ButtonOk->setText(translate("OK"));
    ButtonCancel->setText(translate("CANCEL"));
}

TFormLogging::~TFormLogging() = default;

QString TFormLogging::translate(const char* key) const {
    const QString name = QLatin1String(key);
    // Without a language, the key itself is the caption, e.g. "BROWSE".
    return language_ ? language_->Translate(name) : name;
}

void TFormLogging::readSettings() {
    LogOptions options;
    if (TfrmGuiSettings* settings = settingsStore()) {
        // Values the store gives replace the LogOptions defaults; with no store the defaults stay,
        // with logging disabled.
        settings->GetLogFileLocation(options.path);
        settings->GetUserHeader(options.header);
        settings->GetNumLogsPerFile(options.entriesPerFile);
        settings->GetLoggingEnabled(options.enabled);
        settings->GetAddTimeStamp(options.addTimestamp);
        settings->GetRotateFiles(options.rotate);
    }
    writer_.setOptions(options);
}

void TFormLogging::writeSettings() {
    TfrmGuiSettings* settings = settingsStore();
    if (!settings) return;
    // The stored values come from writer_, so callers must set writer_ first.
    const LogOptions& options = writer_.options();
    settings->SetLogFileLocation(options.path);
    settings->SetUserHeader(options.header);
    settings->SetNumLogsPerFile(options.entriesPerFile);
    settings->SetLoggingEnabled(options.enabled);
    settings->SetAddTimeStamp(options.addTimestamp);
    settings->SetRotateFiles(options.rotate);
}

int TFormLogging::WriteLogLine(const QString& line) {
    // Any exception while writing becomes ERR_LOG_WRITE_FAILED, so it does not reach the caller.
    try {
        // The line came in as bytes (Latin-1); it goes out as the same bytes.
        return writer_.write(line.toLatin1());
    } catch (...) {
        return ERR_LOG_WRITE_FAILED;
    }
}

// Forwards to the writer's check, which is true for a folder as well as for a file.
bool TFormLogging::LogFileExists(const QString& path) { return LogFileWriter::logFileExists(path); }

int TFormLogging::ShowModal() {
    // The controls are refilled from writer_ before each run, so values edited and then cancelled
    // are not shown again.
    FormShow();
    return messages().execDialog(*this);
}

void TFormLogging::FormShow() {
    const LogOptions& options = writer_.options();
    // The file the log goes to: the stored "\Nimbalo.log" reads like a Windows path.
    EditLogLocation->setText(LogFileWriter::resolvePath(options.path));
    {
        // The limit is the user's typing limit; a stored header is shown whole.
        const QSignalBlocker blocker(MemoLogfileHeader);
        MemoLogfileHeader->setPlainText(options.header);
    }
    EditEntriesPerFile->setText(QString::number(options.entriesPerFile));
    CheckBoxEnabled->setChecked(options.enabled);
    CheckBoxAddTimestamp->setChecked(options.addTimestamp);
    CheckBoxLogFileRotation->setChecked(options.rotate);
    // Called directly because setChecked emits toggled only on a change; this brings the entries
    // edit's enabled state into line.
    CheckBoxLogFileRotationClick();
}

void TFormLogging::ButtonOkClick() {
    // Starting from writer_'s options keeps any value the controls do not hold.
    LogOptions options = optionsFromControls();
    // A file that cannot be written keeps the dialog open, with nothing stored, to be corrected.
    if (options.enabled && !logFileWritable(options)) return;
    // The cap is applied only after the writability check passes.
    limitEntriesPerFile(options);
    // writer_ is set first, because writeSettings stores writer_'s options.
    writer_.setOptions(options);
    writeSettings();
    accept();
}

LogOptions TFormLogging::optionsFromControls() const {
    LogOptions options = writer_.options();
    // Left as shown, the stored path stays as it was (the preset keeps following the data home).
    const QString shownPath = EditLogLocation->text();
    if (shownPath != LogFileWriter::resolvePath(options.path)) options.path = shownPath;
    options.header = MemoLogfileHeader->toPlainText();
    // Digits only: "1,000" is no whole number here.
    QLocale plain = QLocale::c();
    plain.setNumberOptions(QLocale::RejectGroupSeparator);
    bool whole = false;
    // Trimmed first, so " 500 " reads as 500; "abc" or an empty text fails.
    options.entriesPerFile = plain.toInt(EditEntriesPerFile->text().trimmed(), &whole);
    // A text that is not a whole number becomes EntriesWhenNotANumber rather than keeping the
    // previous value.
    if (!whole) options.entriesPerFile = EntriesWhenNotANumber;
    options.enabled = CheckBoxEnabled->isChecked();
    options.addTimestamp = CheckBoxAddTimestamp->isChecked();
    options.rotate = CheckBoxLogFileRotation->isChecked();
    return options;
}

bool TFormLogging::logFileWritable(const LogOptions& options) const {
    // The checked file is the one a rotated log starts in, e.g. "/d/log00000.log"; without
    // rotation, it is the path itself.
    const QString file =
        LogFileWriter::firstFile(LogFileWriter::resolvePath(options.path), options.rotate);
    const QString reason = LogFileWriter::unwritableReason(file);
    if (reason.isEmpty()) return true;
    messages().showMessage(QStringLiteral("Error"),
                           QStringLiteral("The log file \"") + file +
                               QStringLiteral("\" cannot be written: ") + reason,
                           MessageIcon::Critical);
    return false;
}

void TFormLogging::limitEntriesPerFile(LogOptions& options) {
    // Values at or below MaxEntriesPerFile pass unchanged.
    if (options.entriesPerFile <= MaxEntriesPerFile) return;
    options.entriesPerFile = MaxEntriesPerFile;
    EditEntriesPerFile->setText(QString::number(MaxEntriesPerFile));
    // After the message, OK goes on with the capped value and the dialog closes.
    messages().showMessage(translate("INFORMATION"),
                           QStringLiteral("Entries per file is to large and haas been limited."),
                           MessageIcon::Information);
}

void TFormLogging::ButtonCancelClick() { reject(); }

void TFormLogging::ButtonSelectSaveLocationClick() {
    // The file dialog opens in the folder of the path held in writer_, not of the text in the
    // edit.
    const QString current = LogFileWriter::resolvePath(writer_.options().path);
    QString chosen = messages().getSaveFileName(this, translate("LOG_FILE_LOCATION"),
                                                QFileInfo(current).absolutePath(), SaveFilter);
    if (chosen.isEmpty()) return;
    // The default extension, as a save dialog adds it to a name without one.
    if (QFileInfo(chosen).suffix().isEmpty()) chosen += QStringLiteral(".log");
    // The chosen path goes into writer_ at once; the settings are written only by OK.
    LogOptions options = writer_.options();
    options.path = chosen;
    writer_.setOptions(options);
    EditLogLocation->setText(chosen);
}

void TFormLogging::CheckBoxLogFileRotationClick() {
    // The entries count matters only with rotation, so its edit follows the checkbox.
    EditEntriesPerFile->setEnabled(CheckBoxLogFileRotation->isChecked());
}

void TFormLogging::limitHeader() {
    // The length counts UTF-16 code units of the plain text.
    if (MemoLogfileHeader->toPlainText().size() <= MaxHeaderLength) return;
    // The signals are blocked so that setting the cut text does not call this slot again.
    const QSignalBlocker blocker(MemoLogfileHeader);
    MemoLogfileHeader->setPlainText(MemoLogfileHeader->toPlainText().left(MaxHeaderLength));
    // setPlainText puts the cursor at the start; moving it to the end keeps further typing after
    // the cut.
    MemoLogfileHeader->moveCursor(QTextCursor::End);
}

bool TFormLogging::eventFilter(QObject* watched, QEvent* event) {
    if (watched == MemoLogfileHeader && event->type() == QEvent::KeyPress) {
        const int key = static_cast<QKeyEvent*>(event)->key();
        // Return and Enter are filtered out here, so they neither add a line nor reach the dialog.
        if (key == Qt::Key_Return || key == Qt::Key_Enter) return true;
    }
    return QDialog::eventFilter(watched, event);
}
