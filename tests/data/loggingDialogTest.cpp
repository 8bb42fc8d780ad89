// The logging dialog: its settings, captions, OK, Cancel and Browse.
#include <unistd.h>

#include <QCheckBox>
#include <QDateTime>
#include <QDialog>
#include <QDir>
#include <QDirIterator>
#include <QFile>
#include <QFileInfo>
#include <QGroupBox>
#include <QKeyEvent>
#include <QLabel>
#include <QLineEdit>
#include <QPlainTextEdit>
#include <QPushButton>

#include "data/logging.h"
#include "liveDataFixture.h"

namespace {

// Builds TFormLogging dialogs on the LiveData fixture's settings and reads the six logging
// settings back, to check what OK or Cancel stored.
class LoggingDialog : public LiveData {
protected:
    struct Stored {
        QString path, header;
        int entries = -1;
        bool enabled = false, timestamp = false, rotate = false;
    };
    // The values are read through the settings getters, so tests compare what is stored, not what
    // the dialog shows.
    Stored stored() {
        Stored s;
        settings.GetLogFileLocation(s.path);
        settings.GetUserHeader(s.header);
        settings.GetNumLogsPerFile(s.entries);
        settings.GetLoggingEnabled(s.enabled);
        settings.GetAddTimeStamp(s.timestamp);
        settings.GetRotateFiles(s.rotate);
        return s;
    }
    // Where the preset "\\Nimbalo.log" puts the log.
    static QString presetLogFile() {
        // The preset "\\Nimbalo.log" starts with a backslash and so resolves under XDG_DATA_HOME;
        // this is the path the edit shows for it.
        return qEnvironmentVariable("XDG_DATA_HOME") + QStringLiteral("/Nimbalo.log");
    }
    std::unique_ptr<TFormLogging> makeDialog() {
        // The dialog reads its fields at construction, so a test must change settings or
        // mainWindow.settings before calling this.
        return std::make_unique<TFormLogging>(nullptr, mainWindow.GetLanguage(), nullptr);
    }
};

TEST_F(LoggingDialog, ReadsTheSixSettingsAtConstruction) {
    settings.SetLogFileLocation("/tmp/x/run.log");
    settings.SetUserHeader("Site 4");
    settings.SetNumLogsPerFile(120);
    settings.SetLoggingEnabled(true);
    settings.SetAddTimeStamp(false);
    settings.SetRotateFiles(false);
    auto dialog = makeDialog();
    EXPECT_EQ(dialog->objectName(), QStringLiteral("FormLogging"));
    EXPECT_EQ(dialog->EditLogLocation->text(), QStringLiteral("/tmp/x/run.log"));
    EXPECT_EQ(dialog->MemoLogfileHeader->toPlainText(), QStringLiteral("Site 4"));
    EXPECT_EQ(dialog->EditEntriesPerFile->text(), QStringLiteral("120"));
    EXPECT_TRUE(dialog->CheckBoxEnabled->isChecked());
    EXPECT_FALSE(dialog->CheckBoxAddTimestamp->isChecked());
    EXPECT_FALSE(dialog->CheckBoxLogFileRotation->isChecked());
    // Rotation is off, so the entries edit is disabled while its value of 120 still reaches
    // Options.
    EXPECT_FALSE(dialog->EditEntriesPerFile->isEnabled());
    EXPECT_EQ(dialog->Options().entriesPerFile, 120);
}

TEST_F(LoggingDialog, PresetsWithoutASettingsStore) {
    // With no settings store the dialog falls back to its presets: the backslash path, a "Logfile"
    // header, 3600 entries, logging off, and timestamp and rotation on.
    mainWindow.settings = nullptr;
    auto dialog = makeDialog();
    const LogOptions& o = dialog->Options();
    EXPECT_EQ(o.path, QStringLiteral("\\Nimbalo.log"));
    EXPECT_EQ(o.header, QStringLiteral("Logfile"));
    EXPECT_EQ(o.entriesPerFile, 3600);
    EXPECT_FALSE(o.enabled);
    EXPECT_TRUE(o.addTimestamp);
    EXPECT_TRUE(o.rotate);
}

TEST_F(LoggingDialog, CaptionsAreTranslatedByKey) {
    // After SetLanguage(1), each caption must equal the translation of its key and, apart from OK,
    // differ from the key, so a translation missing for that language is caught.
    mainWindow.language->SetLanguage(1);
    auto dialog = makeDialog();
    const TLanguage& language = *mainWindow.language;
    const std::pair<QString, QString> captions[] = {
        {dialog->windowTitle(), "LOGGING"},
        {dialog->CheckBoxEnabled->text(), "ENABLE_LOGGING"},
        {dialog->gbLabelLogLocation->title(), "LOG_FILE_LOCATION"},
        {dialog->ButtonSelectSaveLocation->text(), "BROWSE"},
        {dialog->gbLogFileHeader->title(), "LOG_FILE_HEADER"},
        {dialog->CheckBoxLogFileRotation->text(), "LOG_FILE_ROTATION"},
        {dialog->LabelEntriesPerFile->text(), "MAX_ENTRIES_PER_LOG_FILE"},
        {dialog->CheckBoxAddTimestamp->text(), "PREPEND_TIMESTAMP"},
        {dialog->ButtonOk->text(), "OK"},
        {dialog->ButtonCancel->text(), "CANCEL"},
    };
    for (const auto& [caption, key] : captions) {
        EXPECT_EQ(caption, language.Translate(key));
        if (key != "OK") {  // "OK" in every language
            EXPECT_NE(caption, key) << "no translation shipped for " << key.toStdString();
        }
    }
    // GroupBox2's title is a fixed English text rather than one looked up by key, and the dialog
    // has a fixed size.
    EXPECT_EQ(dialog->GroupBox2->title(), QStringLiteral("Log File Rotation"));
    EXPECT_EQ(dialog->size(), QSize(380, 468));
}

// OK with a writable path stores all six values, shows no message box and accepts the dialog;
// Options reflects the stored values too.
TEST_F(LoggingDialog, OkWritesTheSixSettings) {
    auto dialog = makeDialog();
    const QString site = dir.filePath("site.txt");
    dialog->EditLogLocation->setText(site);
    dialog->MemoLogfileHeader->setPlainText("Mast 2");
    dialog->EditEntriesPerFile->setText("500");
    dialog->CheckBoxEnabled->setChecked(true);
    dialog->CheckBoxAddTimestamp->setChecked(false);
    dialog->CheckBoxLogFileRotation->setChecked(false);
    dialog->ButtonOk->click();

    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_TRUE(boxes->shown.empty());
    const Stored s = stored();
    EXPECT_EQ(s.path, site);
    EXPECT_EQ(s.header, QStringLiteral("Mast 2"));
    EXPECT_EQ(s.entries, 500);
    EXPECT_TRUE(s.enabled);
    EXPECT_FALSE(s.timestamp);
    EXPECT_FALSE(s.rotate);
    EXPECT_EQ(dialog->Options().path, site);
    EXPECT_TRUE(dialog->Options().enabled);
}

TEST_F(LoggingDialog, EntriesPerFileAreClampedOrDefaulted) {
    struct Case {
        const char* typed;
        int stored;
        bool box;
    };
    // Above 65536 the count is limited to 65536, with an information box that also rewrites the
    // edit. Text that is not a whole number, such as "1,000" or an empty edit, falls back to 3600.
    // Surrounding spaces are trimmed, and 0 and -5 are stored as typed, without a box.
    const Case cases[] = {
        {"70000", 65536, true}, {"65536", 65536, false}, {"text", 3600, false},
        {"", 3600, false},      {"0", 0, false},         {"-5", -5, false},
        {"1,000", 3600, false}, {" 120 ", 120, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.typed);
        boxes->shown.clear();
        // Each case gets a fresh dialog and an empty box list, so one case's box does not count
        // for the next.
        auto dialog = makeDialog();
        dialog->EditEntriesPerFile->setText(c.typed);
        // Logging is off by the preset, so OK does not check the path and only the entries rule
        // decides what is stored.
        dialog->ButtonOkClick();
        EXPECT_EQ(stored().entries, c.stored);
        EXPECT_EQ(dialog->Options().entriesPerFile, c.stored);
        ASSERT_EQ(boxes->shown.size(), c.box ? 1u : 0u);
        if (c.box) {
            EXPECT_EQ(boxes->shown[0].caption, mainWindow.language->Translate("INFORMATION"));
            EXPECT_EQ(boxes->shown[0].text,
                      QStringLiteral("Entries per file is to large and haas been limited."));
            EXPECT_EQ(dialog->EditEntriesPerFile->text(), QStringLiteral("65536"));
        }
    }
}

// Everything under a folder, so that a test sees any file OK leaves behind.
QStringList entriesUnder(const QString& folder) {
    // Hidden entries and subfolders are included and the list is sorted, so two calls compare
    // equal only when nothing was created or removed.
    QStringList names;
    QDirIterator it(folder, QDir::AllEntries | QDir::NoDotAndDotDot | QDir::Hidden,
                    QDirIterator::Subdirectories);
    while (it.hasNext()) names << it.next();
    names.sort();
    return names;
}

// A log file OK must refuse. "@" stands for the test's folder, which holds a
// folder "logs", a read-only folder "readonly" and a read-only file "locked.log".
struct BadLogFile {
    const char* name;
    QString typed;
    bool rotate;
    // For a rotated log this is the first numbered file, not the typed path; rootWritesIt marks
    // the cases where a denied permission does not hold for root.
    QString named;  // the file the box names
    QString reason;
    bool rootWritesIt;
};

// Lets gtest print a case by its name instead of dumping the struct's bytes.
void PrintTo(const BadLogFile& c, std::ostream* os) { *os << c.name; }

class UnwritableLogFile : public LoggingDialog, public ::testing::WithParamInterface<BadLogFile> {
protected:
    // Creates what the cases refer to: an empty logs folder, a readonly folder with only owner
    // read and execute, and a locked.log file made read-only after it is created empty.
    void SetUp() override {
        LoggingDialog::SetUp();
        ASSERT_TRUE(QDir(dir.path()).mkpath("logs"));
        ASSERT_TRUE(QDir(dir.path()).mkpath("readonly"));
        ASSERT_TRUE(
            QFile::setPermissions(dir.filePath("readonly"), QFile::ReadOwner | QFile::ExeOwner));
        QFile locked(dir.filePath("locked.log"));
        ASSERT_TRUE(locked.open(QIODevice::WriteOnly));
        locked.close();
        ASSERT_TRUE(locked.setPermissions(QFile::ReadOwner));
    }
    QString inFolder(const QString& text) const {
        // The text is copied first because QString::replace changes the string it is called on.
        return QString(text).replace(QLatin1Char('@'), dir.path());
    }
};

// The dialog stays open with the user's entries and stores nothing until the
// path is corrected.
TEST_P(UnwritableLogFile, OkShowsWhyAndKeepsTheDialogOpen) {
    const BadLogFile& c = GetParam();
    // Root passes permission checks, so the read-only cases would be accepted; they are skipped
    // for root.
    if (c.rootWritesIt && geteuid() == 0) GTEST_SKIP() << "root writes there anyway";
    auto dialog = makeDialog();
    dialog->show();
    // The snapshot is taken before OK to prove that validation creates no file or folder, not even
    // the numbered file the message names.
    const QStringList before = entriesUnder(dir.path());
    dialog->CheckBoxEnabled->setChecked(true);
    dialog->CheckBoxLogFileRotation->setChecked(c.rotate);
    dialog->EditLogLocation->setText(inFolder(c.typed));
    dialog->ButtonOk->click();

    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(boxes->shown[0].icon, MessageIcon::Critical);
    // The message joins the failing file and the reason, both with @ replaced by the folder; with
    // rotation the file is run00000.log, not run.log.
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("The log file \"") + inFolder(c.named) +
                                        QStringLiteral("\" cannot be written: ") +
                                        inFolder(c.reason));
    EXPECT_TRUE(dialog->isVisible());
    EXPECT_NE(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(dialog->EditLogLocation->text(), inFolder(c.typed));
    EXPECT_TRUE(dialog->CheckBoxEnabled->isChecked());
    EXPECT_EQ(dialog->CheckBoxLogFileRotation->isChecked(), c.rotate);
    EXPECT_EQ(entriesUnder(dir.path()), before);
    // After a refused OK nothing is stored, and Options still hold the presets, with the path in
    // its backslash form.
    EXPECT_EQ(stored().path, QStringLiteral("\\Nimbalo.log"));
    EXPECT_FALSE(stored().enabled);
    EXPECT_EQ(dialog->Options().path, QStringLiteral("\\Nimbalo.log"));
    EXPECT_FALSE(dialog->Options().enabled);

    // A corrected path on the second OK is accepted without another box, keeps the user's rotate
    // choice, and still creates nothing on disk.
    const QString corrected = dir.filePath("run.log");
    dialog->EditLogLocation->setText(corrected);
    dialog->ButtonOk->click();
    EXPECT_EQ(boxes->shown.size(), 1u);
    EXPECT_FALSE(dialog->isVisible());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored().path, corrected);
    EXPECT_TRUE(stored().enabled);
    EXPECT_EQ(stored().rotate, c.rotate);
    EXPECT_EQ(dialog->Options().path, corrected);
    EXPECT_EQ(entriesUnder(dir.path()), before);
}

// The last case's reason is the system's own error text for an over-long name rather than one of
// the dialog's reasons; the lambda names each instance by its name field.
INSTANTIATE_TEST_SUITE_P(
    Paths, UnwritableLogFile,
    ::testing::Values(BadLogFile{"MissingFolder", "@/missing/run.log", true,
                                 "@/missing/run00000.log",
                                 "the folder \"@/missing\" does not exist", false},
                      BadLogFile{"ReadOnlyFolder", "@/readonly/run.log", true,
                                 "@/readonly/run00000.log",
                                 "no write access to the folder \"@/readonly\"", true},
                      BadLogFile{"ReadOnlyFile", "@/locked.log", false, "@/locked.log",
                                 "no write access to the file", true},
                      BadLogFile{"EmptyPath", "", true, "", "no file name is given", false},
                      BadLogFile{"FolderWithoutFileName", "@/logs/", true, "@/logs/",
                                 "no file name is given", false},
                      BadLogFile{"ExistingFolder", "@/logs", false, "@/logs",
                                 "it is a folder, not a file", false},
                      // Only the system knows this one: its own text is the reason.
                      BadLogFile{"NameTooLong", "@/" + QString(300, u'n') + ".log", false,
                                 "@/" + QString(300, u'n') + ".log", "File name too long", false}),
    [](const ::testing::TestParamInfo<BadLogFile>& info) { return std::string(info.param.name); });

// A file that is there is appended to later: OK leaves it exactly as it was,
// and a file that is not there yet is not created by OK.
TEST_F(LoggingDialog, WritableLogFileIsAcceptedAndLeftAsItWas) {
    // The seeded file is run.log's first numbered file, so the rotated run.log case and the plain
    // case both point at it; its content and modification time must not change after OK.
    const QString existing = dir.filePath("run00000.log");
    const QByteArray content =
        "Logfile\r\n000000,\x02Q,1\x03"
        "4C\r\n";
    {
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
    }
    const QDateTime modified = QFileInfo(existing).lastModified();
    struct Case {
        const char* name;
        QString typed;
        bool rotate;
    };
    // The new.log cases show that OK creates neither new.log nor new00000.log: only the seeded
    // file remains in the folder.
    const Case cases[] = {
        {"existing first numbered file", dir.filePath("run.log"), true},
        {"existing file", existing, false},
        {"new numbered file", dir.filePath("new.log"), true},
        {"new file", dir.filePath("new.log"), false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        boxes->shown.clear();
        auto dialog = makeDialog();
        dialog->CheckBoxEnabled->setChecked(true);
        dialog->CheckBoxLogFileRotation->setChecked(c.rotate);
        dialog->EditLogLocation->setText(c.typed);
        dialog->ButtonOk->click();
        EXPECT_TRUE(boxes->shown.empty());
        EXPECT_EQ(dialog->result(), QDialog::Accepted);
        EXPECT_EQ(stored().path, c.typed);
        EXPECT_EQ(entriesUnder(dir.path()), QStringList{existing});
        QFile file(existing);
        ASSERT_TRUE(file.open(QIODevice::ReadOnly));
        EXPECT_EQ(file.readAll(), content);
        EXPECT_EQ(QFileInfo(existing).lastModified(), modified);
    }
}

// With logging off, OK stores a path that could not be written, without checking it.
TEST_F(LoggingDialog, LoggingOffTakesAnyPath) {
    auto dialog = makeDialog();
    dialog->EditLogLocation->setText("/nonexistent/dir/x.log");
    dialog->ButtonOk->click();
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored().path, QStringLiteral("/nonexistent/dir/x.log"));
    EXPECT_FALSE(stored().enabled);
}

// The refused OK shows only why the file fails; the limit is applied and told at
// the OK that is taken.
TEST_F(LoggingDialog, TooManyEntriesAreLimitedOnlyAtTheOkThatIsTaken) {
    // With 70000 and a bad path, the refused OK shows only the error box and leaves the edit at
    // 70000 and the stored value at 3600. The accepted OK then adds the information box and stores
    // 65536.
    auto dialog = makeDialog();
    dialog->CheckBoxEnabled->setChecked(true);
    dialog->EditEntriesPerFile->setText("70000");
    dialog->EditLogLocation->setText(dir.filePath("missing/run.log"));
    dialog->ButtonOk->click();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(dialog->EditEntriesPerFile->text(), QStringLiteral("70000"));
    EXPECT_EQ(stored().entries, 3600);

    dialog->EditLogLocation->setText(dir.filePath("run.log"));
    dialog->ButtonOk->click();
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[1].caption, mainWindow.language->Translate("INFORMATION"));
    EXPECT_EQ(dialog->result(), QDialog::Accepted);
    EXPECT_EQ(stored().entries, 65536);
}

TEST_F(LoggingDialog, CancelAfterARefusedOkChangesNothing) {
    auto dialog = makeDialog();
    dialog->CheckBoxEnabled->setChecked(true);
    dialog->EditLogLocation->setText(dir.filePath("missing/run.log"));
    dialog->ButtonOk->click();
    // Cancel after a refusal stores nothing and leaves Options at the presets.
    dialog->ButtonCancel->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(stored().path, QStringLiteral("\\Nimbalo.log"));
    EXPECT_FALSE(stored().enabled);
    EXPECT_EQ(dialog->Options().path, QStringLiteral("\\Nimbalo.log"));
    EXPECT_FALSE(dialog->Options().enabled);
}

TEST_F(LoggingDialog, CancelKeepsFieldsAndSettingsAndShowDropsTheEdits) {
    auto dialog = makeDialog();
    dialog->EditLogLocation->setText("/elsewhere.log");
    dialog->CheckBoxEnabled->setChecked(true);
    dialog->ButtonCancel->click();
    EXPECT_EQ(dialog->result(), QDialog::Rejected);
    EXPECT_EQ(dialog->Options().path, QStringLiteral("\\Nimbalo.log"));
    EXPECT_FALSE(dialog->Options().enabled);
    EXPECT_EQ(stored().path, QStringLiteral("\\Nimbalo.log"));
    EXPECT_FALSE(stored().enabled);

    // FormShow reloads the fields from the stored settings, so the unsaved path and the checked
    // box are dropped, and the resolved preset path appears.
    dialog->FormShow();
    EXPECT_EQ(dialog->EditLogLocation->text(), presetLogFile());
    EXPECT_FALSE(dialog->CheckBoxEnabled->isChecked());
}

// The box shows the file a stored path names; what the user leaves alone stays
// stored as it was, what the user types or chooses is stored as it is.
TEST_F(LoggingDialog, ShowsTheResolvedLogFileAndStoresWhatTheUserChose) {
    struct Case {
        const char* name;
        QString stored;
        QString shown;
        QString typed;  // null: left as shown
        QString storedAfterOk;
    };
    const QString home = qEnvironmentVariable("XDG_DATA_HOME");
    // A shown path left alone is stored back in its stored form, for example "\\Nimbalo.log". A
    // typed path is stored exactly as typed, even in backslash form, and FormShow then shows it
    // resolved.
    const Case cases[] = {
        {"preset left alone", "\\Nimbalo.log", presetLogFile(), {}, "\\Nimbalo.log"},
        {"preset replaced", "\\Nimbalo.log", presetLogFile(), "/data/site.log", "/data/site.log"},
        {"folder under the data home",
         "\\logs\\mast.log",
         home + "/logs/mast.log",
         {},
         "\\logs\\mast.log"},
        {"absolute path", "/var/tmp/run.log", "/var/tmp/run.log", {}, "/var/tmp/run.log"},
        {"typed the shown path's stored form", "/var/tmp/run.log", "/var/tmp/run.log",
         "\\Nimbalo.log", "\\Nimbalo.log"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        settings.SetLogFileLocation(c.stored);
        auto dialog = makeDialog();
        EXPECT_EQ(dialog->EditLogLocation->text(), c.shown);
        if (!c.typed.isNull()) dialog->EditLogLocation->setText(c.typed);
        dialog->ButtonOk->click();
        EXPECT_EQ(stored().path, c.storedAfterOk);
        EXPECT_EQ(dialog->Options().path, c.storedAfterOk);
        dialog->FormShow();
        EXPECT_EQ(dialog->EditLogLocation->text(), LogFileWriter::resolvePath(c.storedAfterOk));
    }
}

// Logging with the preset path writes the very file the box shows.
TEST_F(LoggingDialog, TheShownFileIsTheOneWritten) {
    // With logging enabled and rotation off, the plain path is used, so WriteLogLine writes
    // exactly the file shown in the edit, which does not exist beforehand.
    settings.SetLoggingEnabled(true);
    settings.SetRotateFiles(false);
    // XDG_DATA_HOME is created so the preset's folder exists; the written file is removed at the
    // end because it lies outside the test's temporary folder.
    ASSERT_TRUE(QDir().mkpath(qEnvironmentVariable("XDG_DATA_HOME")));
    auto dialog = makeDialog();
    ASSERT_FALSE(QFile::exists(dialog->EditLogLocation->text()));
    EXPECT_EQ(dialog->WriteLogLine("\x02Q,1\x03"
                                   "4C\r\n"),
              0);
    EXPECT_TRUE(QFile::exists(dialog->EditLogLocation->text()));
    QFile::remove(dialog->EditLogLocation->text());
}

TEST_F(LoggingDialog, BrowseSetsThePathAtOnce) {
    auto dialog = makeDialog();
    // fileNames queues the save dialog's answers: first a name without extension, then an empty
    // name, which the second click receives as a cancelled dialog.
    boxes->fileNames = {dir.filePath("chosen"), QString()};
    dialog->ButtonSelectSaveLocation->click();
    // A name without extension gets the default one, as a save dialog gives it.
    const QString chosen = dir.filePath("chosen.log");
    EXPECT_EQ(dialog->EditLogLocation->text(), chosen);
    EXPECT_EQ(dialog->Options().path, chosen);
    // Only the file dialog counts as shown; no message box appears.
    EXPECT_EQ(boxes->shown.size(), 1u);  // the file dialog

    // Cancelled: nothing changes.
    dialog->ButtonSelectSaveLocation->click();
    EXPECT_EQ(dialog->Options().path, chosen);

    // Browse takes effect even when the dialog is then cancelled; the settings wait for OK.
    dialog->ButtonCancelClick();
    EXPECT_EQ(dialog->Options().path, chosen);
    EXPECT_EQ(stored().path, QStringLiteral("\\Nimbalo.log"));
}

TEST_F(LoggingDialog, EnterInAnEditPressesNoButton) {
    auto dialog = makeDialog();
    dialog->show();
    for (QLineEdit* edit : {dialog->EditLogLocation, dialog->EditEntriesPerFile}) {
        SCOPED_TRACE(edit->objectName().toStdString());
        edit->setFocus();
        // Return in either edit must neither open the file dialog nor close the dialog.
        QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
        QCoreApplication::sendEvent(edit, &enter);
        EXPECT_TRUE(boxes->shown.empty());  // no file dialog
        EXPECT_TRUE(dialog->isVisible());
    }
    dialog->hide();
}

TEST_F(LoggingDialog, RotationBoxEnablesTheEntriesEdit) {
    auto dialog = makeDialog();
    ASSERT_TRUE(dialog->EditEntriesPerFile->isEnabled());
    // Each click toggles the checkbox, and the entries edit follows at once rather than only at
    // OK.
    dialog->CheckBoxLogFileRotation->click();
    EXPECT_FALSE(dialog->EditEntriesPerFile->isEnabled());
    dialog->CheckBoxLogFileRotation->click();
    EXPECT_TRUE(dialog->EditEntriesPerFile->isEnabled());
}

TEST_F(LoggingDialog, HeaderMemoTakesNoLineBreakAndAtMost255Characters) {
    auto dialog = makeDialog();
    QPlainTextEdit* memo = dialog->MemoLogfileHeader;
    memo->clear();
    QKeyEvent enter(QEvent::KeyPress, Qt::Key_Return, Qt::NoModifier, "\r");
    // Return in the header memo is swallowed, so the header stays one line, and inserted text is
    // cut off at 255 characters.
    QCoreApplication::sendEvent(memo, &enter);
    QKeyEvent letter(QEvent::KeyPress, Qt::Key_A, Qt::NoModifier, "a");
    QCoreApplication::sendEvent(memo, &letter);
    EXPECT_EQ(memo->toPlainText(), QStringLiteral("a"));
    memo->insertPlainText(QString(300, u'x'));
    EXPECT_EQ(memo->toPlainText().size(), 255);
}

TEST_F(LoggingDialog, ShowLoggingRunsTheDialogModallyWithTheStoredFields) {
    useProfile(SensorProfiles::presetWind());
    auto store = makeStore(nullptr);
    // The unsaved edit shows that ShowLogging reloads the fields from settings before its modal
    // run, which consumes the queued Rejected result.
    TFormLogging* dialog = store->Logging();
    dialog->EditLogLocation->setText("/unsaved.log");
    boxes->dialogResults = {QDialog::Rejected};
    EXPECT_EQ(store->ShowLogging(), ERR_NONE);
    EXPECT_TRUE(boxes->dialogResults.empty());
    EXPECT_EQ(dialog->EditLogLocation->text(), presetLogFile());
}

TEST_F(LoggingDialog, FileExistence) {
    // LogFileExists is true for an existing folder as well as for a file, and false for a missing
    // path.
    EXPECT_TRUE(TFormLogging::LogFileExists(dir.path()));
    EXPECT_FALSE(TFormLogging::LogFileExists(dir.filePath("none.log")));
}

}  // namespace
