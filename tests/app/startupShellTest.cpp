/*
 * Starts the program through StartupTest and checks the main window's shell. That covers the
 * shared windows it creates and owns, its size and pages, the controls hidden at start, captions
 * taken from translations, the debug argument, quitting, number formatting under a foreign locale,
 * and how option boxes and their labels store and save settings. Most tests call start() and
 * inspect the window's members directly. The quit test runs the message loop through
 * runUntilClosed, and the fixture's recorded boxes and exits let each test check that nothing
 * unexpected was shown or ended.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QComboBox>
#include <QCoreApplication>
#include <QLabel>
#include <QLineEdit>
#include <QLocale>
#include <QMouseEvent>
#include <QProgressBar>
#include <QPushButton>
#include <QStackedWidget>
#include <QTemporaryDir>
#include <QTimer>
#include <cstdio>

#include "display/kit/gaugeDlg.h"
#include "link/commsInit.h"
#include "services/debugWin.h"
#include "services/guiSettings.h"
#include "services/mainServices.h"
#include "startupTestSupport.h"

namespace {

using ShellStartup = StartupTest;

TEST_F(ShellStartup, MakesTheSharedWindowsInOrderAndShowsTheWelcomePage) {
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);

    // start() is expected to set the global FormMain to this window and to make the debug,
    // comms-init and gauge windows its children, so they are destroyed with it.
    EXPECT_EQ(FormMain, static_cast<TFormMainServices*>(window));
    EXPECT_EQ(window->objectName(), QStringLiteral("FormMain"));
    ASSERT_NE(frmDebugWin, nullptr);
    EXPECT_EQ(frmDebugWin->parent(), window);
    ASSERT_NE(frmCommsInit, nullptr);
    EXPECT_EQ(frmCommsInit->parent(), window);
    ASSERT_NE(frmGaugeDlg, nullptr);
    EXPECT_EQ(frmGaugeDlg->parent(), window);
    EXPECT_NE(window->GetLanguage(), nullptr);
    EXPECT_NE(window->GetRegistryHandler(), nullptr);

    EXPECT_EQ(window->windowTitle(), QStringLiteral("Nimbalo " NIMBALO_VERSION));
    // The width may vary between 650 and 1000, while the height is fixed at 500.
    EXPECT_EQ(window->size(), QSize(830, 500));
    EXPECT_EQ(window->minimumSize(), QSize(650, 500));
    EXPECT_EQ(window->maximumSize(), QSize(1000, 500));
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsWelcome);
    EXPECT_EQ(window->PageControl1->count(), 3);

    for (const char* name : {"cbLanguage",
                             "buDebug",
                             "buDeleteSensors",
                             "Image1",
                             "Image2",
                             "Image3",
                             "PageControl1",
                             "tsWelcome",
                             "tsFound",
                             "tsNotFound",
                             "cbConnectToFirst",
                             "cbLabelConnectToFirst",
                             "cbReceiveOnly",
                             "cbLabelReceiveOnly",
                             "cbUseDongle",
                             "cbLabelUseDongle",
                             "buScan",
                             "ButtonSkipToQuokKin",
                             "buSelectFile",
                             "buConnect",
                             "buTroubleshoot2",
                             "buRescan2",
                             "buSkip2",
                             "laMessage",
                             "ProgressBar1",
                             "laSensorNotFound",
                             "buTroubleshoot",
                             "buRescan",
                             "buSkip",
                             "paFooter",
                             "lbSelectConfigFile",
                             "edConfigFileName",
                             "lbSelectSensor",
                             "cbConnections"}) {
        // Each control must be findable as a child widget by its object name.
        EXPECT_NE(window->findChild<QWidget*>(QLatin1String(name)), nullptr) << name;
    }
    // The timer is a QObject, not a widget, so it is looked up separately.
    EXPECT_NE(window->findChild<QObject*>(QStringLiteral("tmrOneMinute")), nullptr);

    QWidget* const hiddenAtStart[] = {window->buDebug,
                                      window->buDeleteSensors,
                                      window->cbUseDongle,
                                      window->cbLabelUseDongle,
                                      window->ButtonSkipToQuokKin,
                                      window->buSkip2,
                                      window->buSelectFile,
                                      window->laMessage,
                                      window->ProgressBar1,
                                      window->lbSelectConfigFile,
                                      window->edConfigFileName,
                                      window->lbSelectSensor,
                                      window->cbConnections};
    for (QWidget* hidden : hiddenAtStart) {
        EXPECT_TRUE(hidden->isHidden()) << hidden->objectName().toStdString();
    }
    // The scan button is the one control on the welcome page expected to be visible at start.
    EXPECT_FALSE(window->buScan->isHidden());
    EXPECT_TRUE(boxes->shown.empty());
}

// Captions are looked up by key in the translations file. The labels checked below must show text
// that is not all upper case, because an unresolved key would appear in capitals.
TEST_F(ShellStartup, CaptionsAreTranslatedByKey) {
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    const std::pair<QString, QString> captions[] = {
        {window->buScan->text(), QStringLiteral("Scan")},
        {window->ButtonSkipToQuokKin->text(), QStringLiteral("Skip to Nimbalo")},
        {window->buSkip2->text(), QStringLiteral("Skip to Nimbalo")},
        {window->buSkip->text(), QStringLiteral("Skip to Nimbalo")},
        {window->cbLabelConnectToFirst->text(),
         QStringLiteral("Connect to the first device found")},
        {window->cbLabelReceiveOnly->text(), QStringLiteral("Connection is receive only")},
        {window->buConnect->text(), QStringLiteral("Connect")},
        {window->buRescan->text(), QStringLiteral("Rescan")},
        {window->buRescan2->text(), QStringLiteral("Rescan")},
        {window->buTroubleshoot->text(), QStringLiteral("Troubleshoot")},
        {window->buTroubleshoot2->text(), QStringLiteral("Troubleshoot")},
    };
    for (const auto& [shown, expected] : captions) EXPECT_EQ(shown, expected);
    for (QLabel* label : {window->lbSelectSensor, window->lbSelectConfigFile,
                          window->laSensorNotFound, window->cbLabelUseDongle}) {
        EXPECT_FALSE(label->text().isEmpty());
        EXPECT_NE(label->text(), label->text().toUpper()) << "a key, not a translation";
    }
}

// The button shows only when some argument contains DEBUGWIN in exactly that case; a prefix or a
// suffix is allowed, other casing is not, and no arguments means hidden.
TEST_F(ShellStartup, DebugButtonShowsOnlyForAnArgumentContainingDebugwin) {
    const std::pair<QStringList, bool> cases[] = {
        {{QStringLiteral("-DEBUGWIN")}, true},
        {{QStringLiteral("x"), QStringLiteral("/DEBUGWIN2")}, true},
        {{QStringLiteral("debugwin")}, false},
        {{QStringLiteral("-DebugWin")}, false},
        {{}, false},
    };
    for (const auto& [arguments, shown] : cases) {
        TFormMain* window = start(arguments);
        ASSERT_NE(window, nullptr);
        EXPECT_EQ(!window->buDebug->isHidden(), shown) << arguments.join(' ').toStdString();
    }

    // Once it is shown, clicking the button must make the debug window visible.
    TFormMain* window = start({QStringLiteral("-DEBUGWIN")});
    ASSERT_NE(window, nullptr);
    window->buDebug->click();
    EXPECT_TRUE(frmDebugWin->isVisible());
}

// Qt asks every open window to close when the application quits, in no fixed order; a
// refused close cancels the quit. So each run is a fresh program.
TEST_F(ShellStartup, QuitEndsTheProgramWhileTheDebugWindowIsOpen) {
    int ended = 0;
    // Twenty runs give the unfixed close order room to vary, and every one of them must end.
    for (int run = 0; run < 20; ++run) {
        entry = std::make_unique<TProgramEntry>(moduleFileName(), QStringList{"-DEBUGWIN"});
        bool debugWindowShown = false;
        // The zero-delay timer fires once the loop is running: it opens the debug window and only
        // then quits, so the quit meets two open windows.
        QTimer::singleShot(0, [&] {
            entry->MainWindow()->buDebug->click();
            debugWindowShown = frmDebugWin && frmDebugWin->isVisible();
            QCoreApplication::quit();
        });
        // runUntilClosed returns false when its watchdog had to end the loop after 3000 ms,
        // meaning the quit was refused.
        const bool quit = runUntilClosed(3000);
        EXPECT_TRUE(debugWindowShown) << "run " << run;
        if (quit) ++ended;
        // Each run's entry is destroyed before the next run creates a new one.
        entry.reset();
    }
    EXPECT_EQ(ended, 20);
}

TEST_F(ShellStartup, ShippedFilesAreFoundFromAnotherWorkingDirectory) {
    QTemporaryDir elsewhere;
    // The decoy gives the SCAN key another caption. Start-up is expected to change to the program
    // folder and read its own file there, so the caption stays Scan.
    const QByteArray decoy =
        "<labels><label name=\"SCAN\"><trans id=\"0\">Decoy</trans></label></labels>";
    writeFile(elsewhere.filePath(QStringLiteral("translations.xml")), decoy);
    QDir::setCurrent(elsewhere.path());

    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(QDir::current().canonicalPath(), QDir(programFolder()).canonicalPath());
    EXPECT_EQ(window->buScan->text(), QStringLiteral("Scan"));
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(ShellStartup, MissingTranslationsFileEndsTheProgramWithAClearMessage) {
    // Without the translations file, start() returns null and records one exit with status 1 and
    // one box whose text names the file.
    QFile::remove(programFile(QStringLiteral("translations.xml")));
    EXPECT_EQ(start(), nullptr);

    EXPECT_EQ(exits->statuses, std::vector<int>{1});
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Nimbalo"));
    EXPECT_TRUE(boxes->shown[0].text.contains(QStringLiteral("translations.xml")))
        << boxes->shown[0].text.toStdString();
}

TEST_F(ShellStartup, NumbersUseAPeriodUnderADecimalCommaLocale) {
    // The default locale is set to one that writes 1.5 as 1,5, and the assert confirms that before
    // start-up resets it to a period.
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    ASSERT_EQ(QLocale().toString(1.5), QStringLiteral("1,5"));

    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    EXPECT_EQ(QLocale().toString(1.5), QStringLiteral("1.5"));
    bool ok = false;
    EXPECT_DOUBLE_EQ(QLocale().toDouble(QStringLiteral("2.25"), &ok), 2.25);
    EXPECT_TRUE(ok);
    // snprintf follows the C library's locale rather than QLocale, so it is checked on its own.
    char printed[16];
    std::snprintf(printed, sizeof printed, "%.2f", 3.5);
    EXPECT_STREQ(printed, "3.50");

    TfrmGuiSettings* settings = window->GetSettings();
    // Gauge limits with fractional parts are saved on close; they must appear with periods in the
    // file and read back exactly.
    ASSERT_TRUE(settings->SetInternalGaugeLimits(QStringLiteral("TEMP"), -12.5, 40.25));
    window->show();
    window->close();
    const QByteArray saved = SettingsFolder::read(workingCopy());
    EXPECT_TRUE(saved.contains("-12.5")) << saved.toStdString();
    EXPECT_TRUE(saved.contains("40.25"));
    TfrmGuiSettings reread;
    ASSERT_TRUE(reread.Load(workingCopy()));
    double min = 0.0;
    double max = 0.0;
    ASSERT_TRUE(reread.GetInternalGaugeLimits(QStringLiteral("TEMP"), min, max));
    EXPECT_DOUBLE_EQ(min, -12.5);
    EXPECT_DOUBLE_EQ(max, 40.25);
}

TEST_F(ShellStartup, LanguageChoiceRetranslatesAtOnceAndIsSavedLater) {
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    // setCurrentIndex alone does not emit activated, which only a user's choice sends, so the
    // signal is emitted by hand.
    window->cbLanguage->setCurrentIndex(1);
    emit window->cbLanguage->activated(1);

    EXPECT_EQ(window->buScan->text(), QStringLiteral("Rechercher"));
    EXPECT_EQ(window->buRescan->text(), QStringLiteral("Relancer la recherche"));
    int language = -1;
    ASSERT_TRUE(window->GetSettings()->GetLanguage(language));
    EXPECT_EQ(language, 1);
    // The index is stored in the settings at once, but the working copy is not written until
    // later.
    EXPECT_FALSE(QFileInfo::exists(workingCopy()));
}

TEST_F(ShellStartup, OptionBoxClickIsStoredAndSavedAtOnce) {
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    window->show();
    // A click on the box is expected to store the option and write the working copy at once,
    // without a close or a timer tick.
    window->cbReceiveOnly->click();

    EXPECT_TRUE(window->ReceiveOnly());
    TfrmGuiSettings saved;
    ASSERT_TRUE(saved.Load(workingCopy()));
    bool receiveOnly = false;
    ASSERT_TRUE(saved.GetReceiveOnly(receiveOnly));
    EXPECT_TRUE(receiveOnly);
}

// Sends a left press and then a release straight to the widget at local points, taking global
// positions from mapToGlobal. The two points can differ to model a drag.
void clickAt(QWidget* widget, QPoint pressAt, QPoint releaseAt) {
    QMouseEvent press(QEvent::MouseButtonPress, pressAt, widget->mapToGlobal(pressAt),
                      Qt::LeftButton, Qt::LeftButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &press);
    QMouseEvent release(QEvent::MouseButtonRelease, releaseAt, widget->mapToGlobal(releaseAt),
                        Qt::LeftButton, Qt::NoButton, Qt::NoModifier);
    QCoreApplication::sendEvent(widget, &release);
}

TEST_F(ShellStartup, OptionLabelClickTogglesItsBoxAndSavesAsABoxClickDoes) {
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    window->show();
    struct Option {
        QLabel* label;
        QCheckBox* box;
        // The getter that reads this option back from a loaded settings file.
        bool (TfrmGuiSettings::*saved)(bool&);
    };
    const Option options[] = {
        {window->cbLabelConnectToFirst, window->cbConnectToFirst,
         &TfrmGuiSettings::GetConnectToFirstSensor},
        {window->cbLabelReceiveOnly, window->cbReceiveOnly, &TfrmGuiSettings::GetReceiveOnly},
    };
    for (const Option& option : options) {
        SCOPED_TRACE(option.label->objectName().toStdString());
        const QPoint middle = option.label->rect().center();
        // Two clicks per label: the box starts unchecked, turns on, then turns off. The working
        // copy is removed before each click, so loading it proves that this click wrote it.
        for (const bool expected : {true, false}) {
            QFile::remove(workingCopy());
            clickAt(option.label, middle, middle);
            EXPECT_EQ(option.box->isChecked(), expected);
            TfrmGuiSettings saved;
            ASSERT_TRUE(saved.Load(workingCopy()));
            // value starts opposite to the expectation, so a getter that leaves it unchanged fails
            // the check.
            bool value = !expected;
            ASSERT_TRUE((saved.*option.saved)(value));
            EXPECT_EQ(value, expected);
        }
        // A press dragged off the label before release is no click.
        clickAt(option.label, middle, QPoint(-5, -5));
        // The box keeps the unchecked state from the second click.
        EXPECT_FALSE(option.box->isChecked());
    }
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(ShellStartup, WhatTheMainWindowOwnsStillReachesTheSharedObjectsWhenItGoes) {
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    bool reached = false;
    auto* owned = new QObject(window);
    // The handler runs while the window's children are being destroyed; by then FormMain and its
    // settings, language and registry handler must all still be reachable.
    QObject::connect(owned, &QObject::destroyed, [&reached] {
        reached = FormMain && FormMain->GetSettings() && FormMain->GetLanguage() &&
                  FormMain->GetRegistryHandler();
    });
    entry.reset();
    EXPECT_TRUE(reached);
    // Once the entry is gone, both globals are expected to be cleared.
    EXPECT_EQ(FormMain, nullptr);
    EXPECT_EQ(frmDebugWin, nullptr);
}

TEST_F(ShellStartup, ConnectionClosedWithoutAConnectionChangesNothing) {
    TFormMain* window = start();
    ASSERT_NE(window, nullptr);
    PostConnectionClosed();
    PostConnectionClosed();
    // processEvents delivers whatever the two calls queued; with no connection open, the welcome
    // page must stay current and no box may appear.
    QCoreApplication::processEvents();
    EXPECT_EQ(window->PageControl1->currentWidget(), window->tsWelcome);
    EXPECT_TRUE(boxes->shown.empty());
}

}  // namespace
