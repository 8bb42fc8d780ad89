#pragma once

class QWidget;

// Which window a new box or dialog belongs to, so that the window manager keeps
// it above that window: the window the user is in. That is the active modal
// window when there is one (a scan window that is up but not yet active
// included), otherwise the active window, otherwise the program's topmost
// visible window; null when nothing is shown. `except` (the dialog about to
// run) is never its own owner.
QWidget* WindowOwner(const QWidget* except = nullptr);

// Makes `window` transient for `owner`'s window, so that it comes above it and
// the window manager raises nothing else with it. A window over a stay-on-top
// owner stays on top itself, or the owner would still hide it. Null owner: no
// change. Call before the window is shown.
void SetWindowOwner(QWidget& window, QWidget* owner);
