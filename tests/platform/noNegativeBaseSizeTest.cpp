/*
 * Checks a rule object that keeps native window base sizes from being negative. Widgets of several
 * kinds, and bare QWindows, must report zero in each unset base size dimension. This holds when
 * their native window is created and again after show and resize. A base size set on purpose must
 * come through unchanged. Each test holds one rule object for its whole run, and the windows are
 * created while it exists.
 */
#include <gtest/gtest.h>

#include <QDialog>
#include <QMessageBox>
#include <QWidget>
#include <QWindow>
#include <functional>
#include <memory>

#include "platform/noNegativeBaseSize.h"

// The base size each native window tells the window manager (scaled, beside the
// resize increment) is never negative, whatever kind of window it is; a base
// size set on purpose stays.
namespace {

struct BaseSizeCase {
    const char* name;
    std::function<std::unique_ptr<QWidget>()> make;
    QSize expected;
};

// Prints only the case name, since the std::function member has no printable form.
void PrintTo(const BaseSizeCase& baseSizeCase, std::ostream* os) { *os << baseSizeCase.name; }

class NativeWindowBaseSize : public ::testing::TestWithParam<BaseSizeCase> {
protected:
    NoNegativeBaseSize rule;
};

TEST_P(NativeWindowBaseSize, IsNeverNegative) {
    std::unique_ptr<QWidget> window = GetParam().make();
    // winId() forces the native window to be created, so windowHandle() is non-null before the
    // window is shown.
    window->winId();
    ASSERT_NE(window->windowHandle(), nullptr);
    EXPECT_EQ(window->windowHandle()->baseSize(), GetParam().expected);
    // Shown and resized, as the live display resizes itself once shown.
    window->show();
    // A resize after show must not bring back a negative base size.
    window->resize(window->width() + 40, window->height() + 20);
    EXPECT_EQ(window->windowHandle()->baseSize(), GetParam().expected);
}

INSTANTIATE_TEST_SUITE_P(
    Windows, NativeWindowBaseSize,
    ::testing::Values(
        BaseSizeCase{"plainWindow", [] { return std::make_unique<QWidget>(); }, QSize(0, 0)},
        BaseSizeCase{"dialog", [] { return std::make_unique<QDialog>(); }, QSize(0, 0)},
        BaseSizeCase{"messageBox",
                     [] {
                         return std::make_unique<QMessageBox>(
                             QMessageBox::Warning, QStringLiteral("Error"),
                             QStringLiteral("No comm ports available"));
                     },
                     QSize(0, 0)},
        BaseSizeCase{"withLeastSize",
                     [] {
                         auto window = std::make_unique<QWidget>();
                         // A minimum size alone still leaves the base size at zero.
                         window->setMinimumSize(760, 595);
                         return window;
                     },
                     QSize(0, 0)},
        BaseSizeCase{"keptOnTop",
                     [] {
                         return std::make_unique<QDialog>(nullptr,
                                                          Qt::Dialog | Qt::WindowStaysOnTopHint);
                     },
                     QSize(0, 0)}),
    [](const ::testing::TestParamInfo<BaseSizeCase>& info) { return info.param.name; });

// Uses QWindow objects made without any widget, each created while the rule exists.
TEST(NativeWindowBaseSizeRule, CoversWindowsThatAreNoWidgetsAndKeepsOnesSetOnPurpose) {
    NoNegativeBaseSize rule;
    QWindow unset;
    unset.create();
    EXPECT_EQ(unset.baseSize(), QSize(0, 0));
    QWindow halfSet;
    // Only the height is unset here: it becomes 0 while the width of 30 is kept.
    halfSet.setBaseSize(QSize(30, -1));
    halfSet.create();
    EXPECT_EQ(halfSet.baseSize(), QSize(30, 0));
    QWindow set;
    set.setBaseSize(QSize(10, 20));
    set.create();
    EXPECT_EQ(set.baseSize(), QSize(10, 20));
}

}  // namespace
