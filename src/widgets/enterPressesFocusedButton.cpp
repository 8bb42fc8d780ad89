/*
 * An application-wide event filter: each key press passes through eventFilter, which clicks a
 * focused, enabled and visible push button on Return or keypad Enter and consumes the key. Any
 * other event goes on unchanged.
 */
#include "widgets/enterPressesFocusedButton.h"

#include <QCoreApplication>
#include <QKeyEvent>
#include <QPushButton>

namespace {

// Return, or Enter on the keypad, with no other modifier held.
bool isEnterKey(const QKeyEvent& key) {
    if (key.key() != Qt::Key_Return && key.key() != Qt::Key_Enter) return false;
    // The keypad flag is masked out, so keypad Enter counts while Shift, Ctrl or Alt with it do
    // not.
    return (key.modifiers() & ~Qt::KeypadModifier) == Qt::NoModifier;
}

}  // namespace

EnterPressesFocusedButton::EnterPressesFocusedButton() {
    QCoreApplication::instance()->installEventFilter(this);
}

bool EnterPressesFocusedButton::eventFilter(QObject* watched, QEvent* event) {
    if (event->type() != QEvent::KeyPress) return false;
    const auto& key = *static_cast<QKeyEvent*>(event);
    if (!isEnterKey(key)) return false;
    auto* button = qobject_cast<QPushButton*>(watched);
    if (button == nullptr || !button->hasFocus() || !button->isEnabled() || !button->isVisible()) {
        return false;
    }
    // An auto-repeat is consumed without a click.
    if (!key.isAutoRepeat()) button->click();
    return true;
}
