#pragma once

#include <QString>
#include <QWidget>

class QCheckBox;
class QPlainTextEdit;
class QPushButton;

// The debug log window: every diagnostic line goes to the system debug output,
// and to the memo while "Enabled" is ticked. Closing only hides it, and never stops the
// program from ending.
class TfrmDebugWin : public QWidget {
    Q_OBJECT
public:
    // The memo keeps the newest lines only, so a long session cannot exhaust memory.
    static constexpr int MaxMemoLines = 10000;

    explicit TfrmDebugWin(QWidget* owner = nullptr);
    ~TfrmDebugWin() override;

    void AddLine(const QString& text);
    void ClearClick();

    QPlainTextEdit* Memo1;
    QWidget* Panel1;
    QCheckBox* cbEnabled;
    QPushButton* Clear;

private:
    // An empty memo and a memo holding one empty line look alike to the document.
    bool memoHasLines_ = false;
};

// The one debug log window, once the main window has made it; null before.
extern TfrmDebugWin* frmDebugWin;

// Writes a diagnostic line: to the debug log window when there is one, else only
// to the system debug output. Usable before any window exists; a call from a
// thread other than the GUI thread goes to the system debug output only.
void debugLine(const QString& text);
