#pragma once

#include <QList>

class QAbstractButton;

// A row of choice buttons of which the chosen one is drawn in bold.
class BoldButtonGroup {
public:
    explicit BoldButtonGroup(QList<QAbstractButton*> buttons = {});

    void SetButtons(QList<QAbstractButton*> buttons) { buttons_ = std::move(buttons); }
    // Makes this button bold and every other one of the group not bold.
    void Select(const QAbstractButton* chosen) const;

private:
    QList<QAbstractButton*> buttons_;
};
