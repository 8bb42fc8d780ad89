#pragma once

#include <QWidget>
#include <vector>

// Buttons of which the chosen one shows its caption in bold and the others not
// (unit buttons, face and marker choices, the chart's view buttons).
class BoldButtonGroup {
public:
    BoldButtonGroup() = default;
    BoldButtonGroup(std::initializer_list<QWidget*> buttons) : buttons_(buttons) {}

    void Add(QWidget* button) { buttons_.push_back(button); }
    // Makes the button at index bold and every other one not bold.
    void Select(int index);
    void Select(const QWidget* button);
    // The bold one; -1 before any selection.
    int Selected() const { return selected_; }

    static bool IsBold(const QWidget* button) { return button->font().bold(); }

private:
    std::vector<QWidget*> buttons_;
    int selected_ = -1;
};
