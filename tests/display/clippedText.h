#pragma once

#include <QFontMetrics>
#include <QLabel>
#include <QPushButton>
#include <QStringList>
#include <QWidget>
#include <algorithm>

// Text that does not fit its label: a single line wider than the label, or
// wrapped text taller or (a word that cannot be broken) wider than it.
inline QStringList clippedLabels(const QWidget& panel) {
    QStringList clipped;
    for (const QLabel* label : panel.findChildren<QLabel*>()) {
        if (label->isHidden() || label->text().isEmpty()) continue;
        const QFontMetrics metrics(label->font());
        const QRect room = label->contentsRect();
        bool fits = true;
        if (label->wordWrap()) {
            const QRect box = metrics.boundingRect(QRect(0, 0, room.width(), 1000),
                                                   Qt::TextWordWrap, label->text());
            fits = box.width() <= room.width() && box.height() <= room.height();
        } else {
            for (const QString& line : label->text().split(QLatin1Char('\n'))) {
                fits = fits && metrics.horizontalAdvance(line) <= room.width();
            }
        }
        if (!fits) clipped << panel.objectName() + "/" + label->objectName() + ": " + label->text();
    }
    return clipped;
}

// Button captions (any of their lines) wider than their button, measured in bold as the chosen one
// shows.
inline QStringList clippedButtons(const QWidget& panel) {
    QStringList clipped;
    for (const QPushButton* button : panel.findChildren<QPushButton*>()) {
        if (button->isHidden()) continue;
        QFont bold = button->font();
        bold.setBold(true);
        int widest = 0;
        for (const QString& line : button->text().split(QLatin1Char('\n'))) {
            widest = std::max(widest, QFontMetrics(bold).horizontalAdvance(line));
        }
        if (widest + 2 > button->width()) {
            clipped << panel.objectName() + "/" + button->objectName() + ": " + button->text();
        }
    }
    return clipped;
}
