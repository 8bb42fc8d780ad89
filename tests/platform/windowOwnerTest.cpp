/*
 * Tests how the program picks the window that owns a new box or dialog, and what the default
 * message service does with that owner. Each test builds three top-level windows, shows and
 * activates some, then compares the chosen owner by object name. Activation goes through the
 * window system, so the activate helper waits for the application to report it. The last two tests
 * install the Qt-backed service and inspect the box or dialog from a timer that fires inside its
 * modal loop.
 */
#include <gtest/gtest.h>

#include <QApplication>
#include <QDialog>
#include <QMessageBox>
#include <QTimer>
#include <QWidget>
#include <QWindow>
#include <array>
#include <functional>

#include "fixtures/testSupport.h"
#include "platform/messageService.h"
#include "platform/windowOwner.h"

// A box or dialog belongs to the window the user is in, so that a window
// manager keeps it above that window and raises nothing else with it.
namespace {

// Holds two plain windows and scan, a dialog flagged to stay on top. Their object names let
// failures print which window was chosen.
struct Windows {
    QWidget main;
    QWidget other;
    QDialog scan{nullptr, Qt::Dialog | Qt::WindowStaysOnTopHint};

    Windows() {
        main.setObjectName(QStringLiteral("main"));
        other.setObjectName(QStringLiteral("other"));
        scan.setObjectName(QStringLiteral("scan"));
        for (QWidget* window : all()) window->resize(200, 100);
    }
    // Hides every window so that windows shown by one test do not remain for the next.
    ~Windows() {
        for (QWidget* window : all()) window->hide();
    }
    std::array<QWidget*, 3> all() { return {&main, &other, &scan}; }
};

// Waits up to 1000 ms for activation to take effect. ASSERT_TRUE here returns only from this
// helper, not from the calling test.
void activate(QWidget& window) {
    window.activateWindow();
    ASSERT_TRUE(waitUntil([&window] { return QApplication::activeWindow() == &window; }, 1000));
}

struct OwnerCase {
    const char* name;
    std::function<void(Windows&)> arrange;
    std::function<QWidget*(Windows&)> expected;
};

void PrintTo(const OwnerCase& ownerCase, std::ostream* os) { *os << ownerCase.name; }

class WindowOwnerChoice : public ::testing::TestWithParam<OwnerCase> {};

TEST_P(WindowOwnerChoice, IsTheWindowTheUserIsIn) {
    Windows windows;
    GetParam().arrange(windows);
    QWidget* expected = GetParam().expected(windows);
    // Compared by object name, with "none" for null, so a failure states which window was picked.
    QWidget* owner = WindowOwner();
    EXPECT_EQ(owner ? owner->objectName() : QStringLiteral("none"),
              expected ? expected->objectName() : QStringLiteral("none"));
}

INSTANTIATE_TEST_SUITE_P(
    Cases, WindowOwnerChoice,
    ::testing::Values(
        // The scan window runs modally and starts its scan before it is active.
        OwnerCase{"ModalWindowUpButNotYetActive",
                  [](Windows& w) {
                      w.main.show();
                      activate(w.main);
                      w.scan.setWindowModality(Qt::ApplicationModal);
                      // scan is shown modal but never activated, and it must still win over the
                      // active main window.
                      w.scan.show();
                  },
                  [](Windows& w) -> QWidget* { return &w.scan; }},
        OwnerCase{"ActiveWindow",
                  [](Windows& w) {
                      w.main.show();
                      w.other.show();
                      activate(w.other);
                      // main is activated last, so it is the active window and wins over other.
                      activate(w.main);
                  },
                  [](Windows& w) -> QWidget* { return &w.main; }},
        OwnerCase{"NothingActiveTakesTheStayOnTopWindow",
                  [](Windows& w) {
                      w.scan.show();
                      w.main.show();
                      w.other.show();
                      // With no active window, the stay-on-top scan wins even though it was shown
                      // first.
                      QApplication::setActiveWindow(nullptr);
                  },
                  [](Windows& w) -> QWidget* { return &w.scan; }},
        OwnerCase{"NothingActiveTakesTheWindowShownLast",
                  [](Windows& w) {
                      w.main.show();
                      w.other.show();
                      // Without a stay-on-top window, the one shown last is chosen.
                      QApplication::setActiveWindow(nullptr);
                  },
                  [](Windows& w) -> QWidget* { return &w.other; }},
        OwnerCase{"NothingShown", [](Windows&) {}, [](Windows&) -> QWidget* { return nullptr; }}),
    [](const ::testing::TestParamInfo<OwnerCase>& info) { return info.param.name; });

TEST(WindowOwner, ADialogIsNeverItsOwnOwner) {
    Windows windows;
    windows.main.show();
    activate(windows.main);
    windows.scan.show();
    activate(windows.scan);
    // scan is active, but it is passed as the dialog being placed, so the owner falls to main.
    EXPECT_EQ(WindowOwner(&windows.scan), &windows.main);
}

// What the program's own message service does with a real box: it lies over the
// window the user is in, stays on top with it, and gives the activation back.
TEST(MessageServiceBox, IsTransientForTheModalWindowAndStaysOnTopWithIt) {
    setMessageService(nullptr);  // the Qt boxes, as the program has them
    Windows windows;
    windows.main.show();
    activate(windows.main);
    windows.scan.setWindowModality(Qt::ApplicationModal);
    windows.scan.show();

    bool boxRan = false;
    QWindow* boxParent = nullptr;
    bool boxStaysOnTop = false;
    // Fires inside the box's modal loop. If the active modal widget is no QMessageBox, boxRan
    // stays false and the assert below fails.
    QTimer::singleShot(0, [&] {
        auto* box = qobject_cast<QMessageBox*>(QApplication::activeModalWidget());
        if (!box) return;
        boxRan = true;
        boxParent = box->windowHandle()->transientParent();
        boxStaysOnTop = box->windowFlags().testFlag(Qt::WindowStaysOnTopHint);
        // Accepting the box lets showMessage return so the test can go on.
        box->accept();
    });
    messages().showMessage(QStringLiteral("Error"), QStringLiteral("No comm ports available"),
                           MessageIcon::Critical);
    ASSERT_TRUE(boxRan);
    EXPECT_EQ(boxParent, windows.scan.windowHandle());
    EXPECT_TRUE(boxStaysOnTop);
    // After the box closes, activation must return to scan rather than to main.
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &windows.scan; }, 1000));
}

TEST(MessageServiceDialog, RunsTransientForTheActiveWindowAndHandsTheActivationBack) {
    setMessageService(nullptr);
    Windows windows;
    // Its parent is main, but it must run transient for the active window, which is other.
    QDialog dialog(&windows.main);  // made once, with another window as its parent
    windows.main.show();
    windows.other.show();
    activate(windows.other);

    QWindow* parentWhileRunning = nullptr;
    QTimer::singleShot(0, &dialog, [&] {
        parentWhileRunning = dialog.windowHandle()->transientParent();
        dialog.reject();
    });
    messages().execDialog(dialog);
    EXPECT_EQ(parentWhileRunning, windows.other.windowHandle());
    // other does not stay on top, so the dialog must not gain the stay-on-top flag.
    EXPECT_FALSE(dialog.windowFlags().testFlag(Qt::WindowStaysOnTopHint));
    EXPECT_TRUE(waitUntil([&] { return QApplication::activeWindow() == &windows.other; }, 1000));
}

}  // namespace
