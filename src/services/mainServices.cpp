/*
 * Holds the single main-window pointer and posts the connection-closed event to it, only when a
 * window exists.
 */
#include "services/mainServices.h"

#include <QCoreApplication>
#include <QEvent>

#include "platform/windowMessages.h"

TFormMainServices* FormMain = nullptr;

void PostConnectionClosed() {
    if (!FormMain || !FormMain->Handle()) return;
    QCoreApplication::postEvent(FormMain->Handle(), new QEvent(WM_CONNECTION_CLOSED));
}
