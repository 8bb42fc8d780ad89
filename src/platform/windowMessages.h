#pragma once

#include <QEvent>

// Posted (never sent) with QCoreApplication::postEvent; one event per occurrence.
// A line completed by a receive thread in data mode.
inline constexpr QEvent::Type WM_LINE_RECEIVED = static_cast<QEvent::Type>(1025);
// A sensor connection's configuration or live-display window has closed.
inline constexpr QEvent::Type WM_CONNECTION_CLOSED = static_cast<QEvent::Type>(1026);
