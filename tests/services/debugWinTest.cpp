/*
 * Tests the debug data window and the free debugLine function, which reaches the window through
 * the global frmDebugWin pointer. Every line goes to the system debug output, captured here, but
 * reaches the memo only while Enabled is checked. The memo is capped at MaxMemoLines lines and
 * Clear empties it. Closing only hides the window, and destroying the window resets the global
 * pointer.
 */
#include <gtest/gtest.h>

#include <QCheckBox>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextBlock>

#include "fixtures/fakeServices.h"
#include "services/debugWin.h"

namespace {

class DebugWindow : public ::testing::Test {
protected:
    // debugLine finds the window only through this global, so it is set for each test and cleared
    // before the window is destroyed.
    void SetUp() override { frmDebugWin = &window; }
    void TearDown() override { frmDebugWin = nullptr; }

    int memoLines() const { return window.Memo1->document()->blockCount(); }
    QString memoText() const { return window.Memo1->toPlainText(); }

    // Declared first, so the capture exists before the window and is destroyed after it.
    SystemDebugCapture debugOutput;
    TfrmDebugWin window;
};

TEST_F(DebugWindow, NamesAndCaption) {
    EXPECT_EQ(window.objectName(), "frmDebugWin");
    EXPECT_EQ(window.windowTitle(), "Debug Data");
    EXPECT_EQ(window.cbEnabled->text(), "Enabled");
    EXPECT_FALSE(window.cbEnabled->isChecked());
    EXPECT_EQ(window.Clear->text(), "Clear");
    EXPECT_TRUE(window.Memo1->isReadOnly());
    EXPECT_FALSE(window.isVisible());
}

TEST_F(DebugWindow, LinesReachTheMemoOnlyWhileEnabled) {
    debugLine("before");
    window.cbEnabled->setChecked(true);
    debugLine("during");
    debugLine("");
    window.cbEnabled->setChecked(false);
    debugLine("after");
    EXPECT_EQ(memoText(), "during\n");
    // The system output gets all four lines, the empty one included, whatever the checkbox state.
    EXPECT_EQ(debugOutput.lines(), QStringList({"before", "during", "", "after"}));
}

TEST_F(DebugWindow, EmptyTextAddsAnEmptyLineToAnEmptyMemo) {
    window.cbEnabled->setChecked(true);
    // An empty first line must stay in an empty memo, so "" then "x" gives two blocks. The second
    // round shows that Clear brings the memo back to that same state.
    for (int round = 0; round < 2; ++round) {
        window.AddLine("");
        window.AddLine("x");
        EXPECT_EQ(memoLines(), 2);
        EXPECT_EQ(memoText(), "\nx");
        window.ClearClick();
    }
    window.AddLine("");
    window.AddLine("");
    window.AddLine("y");
    EXPECT_EQ(memoText(), "\n\ny");
}

TEST_F(DebugWindow, ClearEmptiesTheMemo) {
    window.cbEnabled->setChecked(true);
    window.AddLine("x");
    window.Clear->click();
    EXPECT_TRUE(memoText().isEmpty());
}

TEST_F(DebugWindow, MemoKeepsOnlyTheNewestLines) {
    window.cbEnabled->setChecked(true);
    // Adding MaxMemoLines + 25 lines drops the oldest 25, so the first kept block is "25" and the
    // last is total − 1.
    const int total = TfrmDebugWin::MaxMemoLines + 25;
    for (int i = 0; i < total; ++i) window.AddLine(QString::number(i));
    EXPECT_EQ(memoLines(), TfrmDebugWin::MaxMemoLines);
    EXPECT_EQ(window.Memo1->document()->firstBlock().text(), QString::number(total - TfrmDebugWin::MaxMemoLines));
    EXPECT_EQ(window.Memo1->document()->lastBlock().text(), QString::number(total - 1));
}

TEST_F(DebugWindow, ClosingOnlyHidesAndIsNeverRefused) {
    window.cbEnabled->setChecked(true);
    window.AddLine("kept");
    window.show();
    // close() reports success, and the memo text survives hiding and showing again.
    EXPECT_TRUE(window.close());
    EXPECT_FALSE(window.isVisible());
    window.show();
    EXPECT_TRUE(window.isVisible());
    EXPECT_EQ(memoText(), "kept");
}

TEST(DebugLine, WorksBeforeAnyWindowExists) {
    SystemDebugCapture debugOutput;
    ASSERT_EQ(frmDebugWin, nullptr);
    debugLine("early");
    EXPECT_EQ(debugOutput.lines(), QStringList({"early"}));
}

TEST(DebugLine, ForgetsAWindowThatIsGone) {
    {
        TfrmDebugWin window;
        frmDebugWin = &window;
    }
    // The window's destructor cleared the global that pointed at it, so debugLine cannot reach a
    // destroyed window.
    EXPECT_EQ(frmDebugWin, nullptr);
}

}  // namespace
