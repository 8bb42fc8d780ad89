#pragma once

#include <QObject>

// Return and keypad Enter press the push button that has the focus, in every window
// of the application, as Space does. Enter in any other control is left alone, so a
// text field presses no button unless its dialog has a default one. Held keys press
// once: a repeat could otherwise press a button in the window the first press opened.
// Watches the application while it exists.
class EnterPressesFocusedButton : public QObject {
    Q_OBJECT
public:
    EnterPressesFocusedButton();

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;
};
