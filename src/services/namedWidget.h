#pragma once

#include <QLatin1String>

// The widget, after giving it the object name that tests and style sheets find it by.
template <typename Widget>
Widget* named(Widget* widget, const char* name) {
    widget->setObjectName(QLatin1String(name));
    return widget;
}
