#include "platform/noNegativeBaseSize.h"

#include <QCoreApplication>
#include <QPlatformSurfaceEvent>
#include <QWindow>

NoNegativeBaseSize::NoNegativeBaseSize() { QCoreApplication::instance()->installEventFilter(this); }

bool NoNegativeBaseSize::eventFilter(QObject* watched, QEvent* event) {
    // Each time a native window is made, before it is ever mapped: the hints the
    // window manager first reads are already right.
    if (event->type() != QEvent::PlatformSurface) return false;
    if (static_cast<QPlatformSurfaceEvent*>(event)->surfaceEventType() !=
        QPlatformSurfaceEvent::SurfaceCreated) {
        return false;
    }
    auto* window = qobject_cast<QWindow*>(watched);
    if (window == nullptr) return false;
    const QSize base = window->baseSize();
    if (base.width() < 0 || base.height() < 0) {
        window->setBaseSize(base.expandedTo(QSize(0, 0)));
    }
    return false;
}
