#include <gtest/gtest.h>

#include <QApplication>
#include <QCheckBox>
#include <QKeyEvent>
#include <QLineEdit>
#include <QPushButton>
#include <QStackedWidget>
#include <QTabWidget>
#include <memory>
#include <ostream>

#include "config/requestReportFormat.h"
#include "data/logging.h"
#include "display/kit/gaugeDlg.h"
#include "fixtures/testSupport.h"
#include "link/commsInit.h"
#include "services/debugWin.h"
#include "startupTestSupport.h"

// Return and Enter in the program's windows, started as the program starts: the
// focused push button is pressed; in a text field only a dialog's default button is.
namespace {

struct Press {
    const char* name;
    const char* window;   // objectName of the window
    const char* focused;  // objectName of the control with the focus
    Qt::Key key;
    Qt::KeyboardModifiers modifiers;
    const char* pressed;  // objectName of the button pressed; null: none
};

void PrintTo(const Press& p, std::ostream* os) { *os << p.name; }

constexpr Qt::KeyboardModifiers Plain = Qt::NoModifier;
constexpr Qt::KeyboardModifiers Keypad = Qt::KeypadModifier;

class EnterKey : public StartupTest {
protected:
    void SetUp() override {
        main = start();
        ASSERT_NE(main, nullptr);
    }

    void TearDown() override {
        if (shown) shown->hide();
    }

    // Shows the window, made as the program makes it, as the user finds it.
    QWidget* open(const QString& name) {
        if (name == QLatin1String("FormLogging")) {
            logging = std::make_unique<TFormLogging>(main, main->GetLanguage(), nullptr);
            shown = logging.get();
        } else if (name == QLatin1String("FormRequestReportFormat")) {
            reportFormat = std::make_unique<TFormRequestReportFormat>(
                main, main->GetLanguage(), QStringLiteral("NODE,DIR"), [](const QString&) {});
            shown = reportFormat.get();
        } else if (name == QLatin1String("frmCommsInit")) {
            shown = frmCommsInit;
        } else if (name == QLatin1String("frmGaugeDlg")) {
            frmGaugeDlg->SetRange(QStringLiteral("Temperature"), QStringLiteral("C"), 0, 60);
            shown = frmGaugeDlg;
        } else if (name == QLatin1String("frmDebugWin")) {
            shown = frmDebugWin;
        } else {
            shown = main;
        }
        shown->show();
        if (shown == frmCommsInit) {
            // Showing scans; with no port to scan it ends at once and offers the manual page.
            EXPECT_TRUE(waitUntil(
                [this] { return !boxes->shown.empty() && !frmCommsInit->IsBusy(); }, 5000));
            frmCommsInit->PageControl1->setCurrentWidget(frmCommsInit->tabManual);
        }
        shown->activateWindow();
        EXPECT_TRUE(waitUntil([this] { return shown->isActiveWindow(); }, 5000));
        return shown;
    }

    // Gives the control the focus as Tab does; false when it cannot take it.
    bool focus(const QString& name) {
        auto* control = shown->findChild<QWidget*>(name);
        if (control == nullptr) return false;
        control->setFocus(Qt::TabFocusReason);
        return QApplication::focusWidget() == control;
    }

    // Records the objectName of every push button of the shown window that is pressed.
    void watchButtons() {
        for (QPushButton* button : shown->findChildren<QPushButton*>()) {
            QObject::connect(button, &QPushButton::clicked, shown,
                             [this, button] { pressed.append(button->objectName()); });
        }
    }

    // The key goes down and up where the keyboard sends it: the focused control.
    static void hit(Qt::Key key, Qt::KeyboardModifiers modifiers, int repeats = 0) {
        const QString text =
            key == Qt::Key_Return || key == Qt::Key_Enter ? QStringLiteral("\r") : QString();
        for (int i = 0; i <= repeats; ++i) {
            QKeyEvent down(QEvent::KeyPress, key, modifiers, text, i > 0);
            if (QWidget* target = QApplication::focusWidget())
                QApplication::sendEvent(target, &down);
        }
        QKeyEvent up(QEvent::KeyRelease, key, modifiers, text);
        if (QWidget* target = QApplication::focusWidget()) QApplication::sendEvent(target, &up);
    }

    PortsFolder ports;  // no serial port: a scan ends at once
    TFormMain* main = nullptr;
    QWidget* shown = nullptr;
    std::unique_ptr<TFormLogging> logging;
    std::unique_ptr<TFormRequestReportFormat> reportFormat;
    QStringList pressed;
};

class EnterKeyTable : public EnterKey, public ::testing::WithParamInterface<Press> {};

TEST_P(EnterKeyTable, PressesTheFocusedButtonOnly) {
    const Press& p = GetParam();
    open(QLatin1String(p.window));
    ASSERT_TRUE(focus(QLatin1String(p.focused))) << p.focused;
    watchButtons();

    hit(p.key, p.modifiers);

    EXPECT_EQ(pressed, p.pressed ? QStringList{QLatin1String(p.pressed)} : QStringList{});
}

INSTANTIATE_TEST_SUITE_P(
    Windows, EnterKeyTable,
    ::testing::Values(
        Press{"MainScanReturn", "FormMain", "buScan", Qt::Key_Return, Plain, "buScan"},
        Press{"MainScanKeypadEnter", "FormMain", "buScan", Qt::Key_Enter, Keypad, "buScan"},
        Press{"MainScanCtrlReturn", "FormMain", "buScan", Qt::Key_Return, Qt::ControlModifier,
              nullptr},
        Press{"MainLanguageBox", "FormMain", "cbLanguage", Qt::Key_Return, Plain, nullptr},
        Press{"ScanCloseReturn", "frmCommsInit", "buClose", Qt::Key_Return, Plain, "buClose"},
        Press{"ScanTryKeypadEnter", "frmCommsInit", "buTry", Qt::Key_Enter, Keypad, "buTry"},
        Press{"ScanPortEdit", "frmCommsInit", "edComPort", Qt::Key_Return, Plain, nullptr},
        Press{"LoggingOkReturn", "FormLogging", "ButtonOk", Qt::Key_Return, Plain, "ButtonOk"},
        Press{"LoggingCancelReturn", "FormLogging", "ButtonCancel", Qt::Key_Return, Plain,
              "ButtonCancel"},
        Press{"LoggingBrowseReturn", "FormLogging", "ButtonSelectSaveLocation", Qt::Key_Return,
              Plain, "ButtonSelectSaveLocation"},
        Press{"LoggingPathEdit", "FormLogging", "EditLogLocation", Qt::Key_Return, Plain, nullptr},
        Press{"LoggingEntriesEdit", "FormLogging", "EditEntriesPerFile", Qt::Key_Enter, Keypad,
              nullptr},
        Press{"LoggingHeaderMemo", "FormLogging", "MemoLogfileHeader", Qt::Key_Return, Plain,
              nullptr},
        Press{"RangeCancelReturn", "frmGaugeDlg", "Cancel", Qt::Key_Return, Plain, "Cancel"},
        Press{"RangeSetReturn", "frmGaugeDlg", "Set", Qt::Key_Return, Plain, "Set"},
        Press{"RangeMinEditIsSet", "frmGaugeDlg", "edMin", Qt::Key_Return, Plain, "Set"},
        Press{"RangeMaxEditIsSet", "frmGaugeDlg", "edMax", Qt::Key_Enter, Keypad, "Set"},
        Press{"FormatCancelReturn", "FormRequestReportFormat", "ButtonCancel", Qt::Key_Return,
              Plain, "ButtonCancel"},
        Press{"FormatEditIsOk", "FormRequestReportFormat", "EditFormatString", Qt::Key_Return,
              Plain, "ButtonOk"},
        Press{"DebugClearReturn", "frmDebugWin", "Clear", Qt::Key_Return, Plain, "Clear"}),
    [](const ::testing::TestParamInfo<Press>& info) { return std::string(info.param.name); });

// What the press does is what a click does.
TEST_F(EnterKey, ReturnOnScanScansAndReturnOnOkAcceptsTheLoggingDialog) {
    open(QStringLiteral("FormMain"));
    ASSERT_TRUE(focus(QStringLiteral("buScan")));
    hit(Qt::Key_Return, Plain);
    EXPECT_EQ(main->PageControl1->currentWidget(), main->tsNotFound);
    main->hide();

    open(QStringLiteral("FormLogging"));
    logging->CheckBoxEnabled->setChecked(true);
    ASSERT_TRUE(focus(QStringLiteral("ButtonOk")));
    hit(Qt::Key_Return, Plain);
    EXPECT_FALSE(logging->isVisible());
    EXPECT_EQ(logging->result(), QDialog::Accepted);
    EXPECT_TRUE(logging->Options().enabled);
}

TEST_F(EnterKey, ReturnOnNextOrCloseClosesTheScanWindow) {
    open(QStringLiteral("frmCommsInit"));
    ASSERT_TRUE(focus(QStringLiteral("buClose")));
    hit(Qt::Key_Return, Plain);
    EXPECT_FALSE(frmCommsInit->isVisible());
}

// A held key presses once: the scan shows the not-found page, the focus moves on
// to its first button, and the key's repeats must not press that one too.
TEST_F(EnterKey, HeldReturnPressesOnce) {
    open(QStringLiteral("FormMain"));
    ASSERT_TRUE(focus(QStringLiteral("buScan")));
    watchButtons();
    hit(Qt::Key_Return, Plain, 3);
    EXPECT_EQ(pressed, QStringList{QStringLiteral("buScan")});
    EXPECT_EQ(QApplication::focusWidget(), main->buTroubleshoot);
}

// The main window's coloured buttons draw no frame of their own: the focus gets
// one, so that the user sees which button Return presses.
TEST_F(EnterKey, TheFocusedPageButtonIsFramed) {
    open(QStringLiteral("FormMain"));
    const auto edge = [this] { return main->buScan->grab().toImage().pixelColor(1, 15); };
    main->cbLanguage->setFocus();
    processEventsFor(50);
    EXPECT_NE(edge(), QColor(Qt::white));
    ASSERT_TRUE(focus(QStringLiteral("buScan")));
    processEventsFor(50);
    EXPECT_EQ(edge(), QColor(Qt::white));
}

}  // namespace
