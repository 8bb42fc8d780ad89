#pragma once

#include <QAbstractButton>
#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// Text that does not fit its control on a panel: a single-line label or a
// button caption wider than the control, or wrapped text taller than it.
inline QStringList clippedLabels(const QWidget& panel) {
    QStringList clipped;
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        const bool fits = label->wordWrap()
                              ? metrics.boundingRect(QRect(0, 0, label->width(), 1000),
                                                     Qt::TextWordWrap, label->text())
                                        .height() <= label->height()
                              : metrics.horizontalAdvance(label->text()) <= label->width();
        if (!fits) clipped << panel.objectName() + "/" + label->objectName() + ": " + label->text();
    }
    for (const QAbstractButton* button : panel.findChildren<QAbstractButton*>()) {
        if (button->isHidden()) continue;
        if (QFontMetrics(button->font()).horizontalAdvance(button->text()) > button->width()) {
            clipped << panel.objectName() + "/" + button->objectName() + ": " + button->text();
        }
    }
    return clipped;
}
