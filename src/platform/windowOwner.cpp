#include "platform/windowOwner.h"

#include <QApplication>
#include <QWidget>
#include <QWindow>

namespace {

bool staysOnTop(const QWidget& window) {
    return window.windowFlags().testFlag(Qt::WindowStaysOnTopHint);
}

bool candidate(const QWidget* window, const QWidget* except) {
    return window && window != except && window->isWindow() && window->isVisible() &&
           window->windowType() != Qt::Popup && window->windowType() != Qt::ToolTip;
}

// Qt does not know the stacking order; a stay-on-top window is above the others,
// and of the rest the one whose native window was made last (first shown last)
// came up over the earlier ones.
QWidget* topmostVisibleWindow(const QWidget* except) {
    QWidget* topmost = nullptr;
    for (QWindow* native : QGuiApplication::topLevelWindows()) {
        if (!native->handle()) continue;
        QWidget* window = QWidget::find(native->winId());
        if (!candidate(window, except)) continue;
        if (!topmost || staysOnTop(*window) || !staysOnTop(*topmost)) topmost = window;
    }
    return topmost;
}

}  // namespace

QWidget* WindowOwner(const QWidget* except) {
    for (QWidget* window : {QApplication::activeModalWidget(), QApplication::activeWindow()}) {
        if (candidate(window, except)) return window->window();
    }
    return topmostVisibleWindow(except);
}

void SetWindowOwner(QWidget& window, QWidget* owner) {
    if (!owner || owner == &window) return;
    owner = owner->window();
    if (staysOnTop(*owner) && !staysOnTop(window) && !window.isVisible()) {
        window.setWindowFlag(Qt::WindowStaysOnTopHint, true);
    }
    // The native windows must exist for the relation to be set on them; Qt keeps
    // it when the window is shown.
    window.winId();
    owner->winId();
    window.windowHandle()->setTransientParent(owner->windowHandle());
}
