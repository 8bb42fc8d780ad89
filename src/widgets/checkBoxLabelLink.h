#pragma once

#include <QObject>

class QAbstractButton;
class QLabel;

// Makes a click on a check box's separate label act as a click on the box: the box
// toggles and sends its clicked signal, so the same handler runs. Belongs to the label.
class CheckBoxLabelLink : public QObject {
    Q_OBJECT
public:
    CheckBoxLabelLink(QLabel* label, QAbstractButton* box);

protected:
    bool eventFilter(QObject* watched, QEvent* event) override;

private:
    QLabel* label_;
    QAbstractButton* box_;
    bool pressed_ = false;
};
