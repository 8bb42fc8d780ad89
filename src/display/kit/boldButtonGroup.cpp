/*
 * Sets caption boldness across a button group; selecting by pointer finds the index and defers to
 * selecting by index, so a button outside the group gives -1 and un-bolds every button.
 */
#include "display/kit/boldButtonGroup.h"

#include <algorithm>

namespace {
void setBold(QWidget* widget, bool bold) {
    QFont f = widget->font();
    // Buttons whose weight already matches keep their font untouched.
    if (f.bold() == bold) return;
    f.setBold(bold);
    widget->setFont(f);
}
}  // namespace

void BoldButtonGroup::Select(int index) {
    selected_ = index;
    for (int i = 0; i < static_cast<int>(buttons_.size()); ++i) setBold(buttons_[i], i == index);
}

void BoldButtonGroup::Select(const QWidget* button) {
    const auto it = std::find(buttons_.begin(), buttons_.end(), button);
    Select(it == buttons_.end() ? -1 : static_cast<int>(it - buttons_.begin()));
}
