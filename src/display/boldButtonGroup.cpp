/*
 * Select walks every button of the group and sets bold on the chosen one only; a button outside
 * the group leaves all of them plain.
 */
#include "display/boldButtonGroup.h"

#include <QAbstractButton>

BoldButtonGroup::BoldButtonGroup(QList<QAbstractButton*> buttons) : buttons_(std::move(buttons)) {}

void BoldButtonGroup::Select(const QAbstractButton* chosen) const {
    for (QAbstractButton* button : buttons_) {
        QFont font = button->font();
        font.setBold(button == chosen);
        button->setFont(font);
    }
}
