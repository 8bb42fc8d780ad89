/*
 * Makes a click on a label act as a click on its check box. An event filter on the label takes a
 * left press or double click, then on a left release inside the label calls the box's click(). The
 * link is the label's child, so it is deleted with the label.
 */
#include "widgets/checkBoxLabelLink.h"

#include <QAbstractButton>
#include <QLabel>
#include <QMouseEvent>

CheckBoxLabelLink::CheckBoxLabelLink(QLabel* label, QAbstractButton* box)
    : QObject(label), label_(label), box_(box) {
    label->installEventFilter(this);
}

bool CheckBoxLabelLink::eventFilter(QObject* watched, QEvent* event) {
    // Events for any other object pass through.
    if (watched != label_) return false;
    switch (event->type()) {
        case QEvent::MouseButtonPress:
        case QEvent::MouseButtonDblClick:
            // Other buttons reach the label. A double click counts as a press, so the second click
            // of a quick pair also toggles the box.
            if (static_cast<QMouseEvent*>(event)->button() != Qt::LeftButton) return false;
            pressed_ = true;
            return true;
        case QEvent::MouseButtonRelease: {
            const auto* mouse = static_cast<QMouseEvent*>(event);
            // A release with no press taken here passes through.
            if (mouse->button() != Qt::LeftButton || !pressed_) return false;
            pressed_ = false;
            // Like a button: a press dragged off the label before release does nothing.
            if (label_->rect().contains(mouse->position().toPoint())) box_->click();
            return true;
        }
        default:
            return false;
    }
}
