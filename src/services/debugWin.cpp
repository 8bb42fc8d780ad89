/*
 * Builds the debug log window, a read-only unwrapped memo above a panel with the Enabled box and
 * the Clear button, and routes lines into it. debugLine chooses between the window and the plain
 * system output by thread; AddLine always echoes to systemDebug and fills the memo only while
 * Enabled is ticked. The global frmDebugWin is cleared by the destructor of the window it points
 * to, so it never outlives that window.
 */
#include "services/debugWin.h"

#include <QCheckBox>
#include <QCoreApplication>
#include <QHBoxLayout>
#include <QPlainTextEdit>
#include <QPushButton>
#include <QTextCursor>
#include <QThread>
#include <QVBoxLayout>

#include "platform/systemDebug.h"

TfrmDebugWin* frmDebugWin = nullptr;

TfrmDebugWin::TfrmDebugWin(QWidget* owner)
    : QWidget(owner, Qt::Window),
      Memo1(new QPlainTextEdit(this)),
      Panel1(new QWidget(this)),
      cbEnabled(new QCheckBox(QStringLiteral("Enabled"), Panel1)),
      Clear(new QPushButton(QStringLiteral("Clear"), Panel1)) {
    setObjectName(QStringLiteral("frmDebugWin"));
    setWindowTitle(QStringLiteral("Debug Data"));
    // Closing hides the window and never refuses: a refused close would cancel an
    // application quit. Nor does its close count towards ending the program.
    setAttribute(Qt::WA_DeleteOnClose, false);
    setAttribute(Qt::WA_QuitOnClose, false);
    Memo1->setObjectName(QStringLiteral("Memo1"));
    Panel1->setObjectName(QStringLiteral("Panel1"));
    cbEnabled->setObjectName(QStringLiteral("cbEnabled"));
    Clear->setObjectName(QStringLiteral("Clear"));

    Memo1->setReadOnly(true);
    Memo1->setLineWrapMode(QPlainTextEdit::NoWrap);
    Memo1->setHorizontalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    Memo1->setVerticalScrollBarPolicy(Qt::ScrollBarAlwaysOn);
    // Past MaxMemoLines the document drops its oldest blocks.
    Memo1->setMaximumBlockCount(MaxMemoLines);
    Panel1->setFixedHeight(62);

    auto* panelLayout = new QHBoxLayout(Panel1);
    panelLayout->addWidget(cbEnabled);
    panelLayout->addStretch();
    panelLayout->addWidget(Clear);
    auto* layout = new QVBoxLayout(this);
    layout->setContentsMargins(0, 0, 0, 0);
    layout->setSpacing(0);
    layout->addWidget(Memo1);
    layout->addWidget(Panel1);

    connect(Clear, &QPushButton::clicked, this, &TfrmDebugWin::ClearClick);
    resize(399, 228);
    move(0, 0);
}

TfrmDebugWin::~TfrmDebugWin() {
    if (frmDebugWin == this) frmDebugWin = nullptr;
}

void TfrmDebugWin::AddLine(const QString& text) {
    systemDebug(text);
    if (!cbEnabled->isChecked()) return;
    // Example: AddLine("") leaves the memo looking empty but flagged; a following AddLine("x")
    // then adds a second block, giving the lines "" and "x" rather than overwriting the blank one.
    if (memoHasLines_ && Memo1->document()->isEmpty()) {
        // The memo holds one empty line, which appendPlainText would fill in place.
        QTextCursor end(Memo1->document());
        end.movePosition(QTextCursor::End);
        end.insertBlock();
        end.insertText(text);
    } else {
        Memo1->appendPlainText(text);
    }
    memoHasLines_ = true;
}

void TfrmDebugWin::ClearClick() {
    // The flag resets with the memo, or the next line would start after a blank block.
    Memo1->clear();
    memoHasLines_ = false;
}

void debugLine(const QString& text) {
    // Widgets may be touched only on the GUI thread; before the application object exists every
    // line goes to the system output.
    const bool onGuiThread =
        QCoreApplication::instance() &&
        QThread::currentThread() == QCoreApplication::instance()->thread();
    if (frmDebugWin && onGuiThread) {
        frmDebugWin->AddLine(text);
    } else {
        systemDebug(text);
    }
}
