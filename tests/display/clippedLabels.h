#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QStringList>
#include <QWidget>

// Text that does not fit its label: a single line wider than the label, or
// wrapped text taller than it.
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
    return clipped;
}
