#pragma once

#include <QObject>

// Every native window of the application tells the window manager a base size of
// at least 0 by 0. Once the screen is scaled, Qt publishes a resize increment and,
// beside it, the window's base size; a window that never set one publishes its
// "unset" -1 by -1 in device pixels, which some window managers read as a huge
// unsigned size and grow the window to 65535 pixels. Base sizes set on purpose are
// kept. Watches the application while it exists.
class NoNegativeBaseSize : public QObject {
    Q_OBJECT
public:
    NoNegativeBaseSize();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
