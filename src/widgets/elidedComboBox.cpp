/*
 * Draws the closed combo box with its current text cut in the middle to fit the edit field. The
 * list view elides the same way, and each item's tooltip is kept equal to its full text. Signals
 * for inserted rows and changed data start the tooltip copy, and the box's own tooltip follows the
 * current entry.
 */
#include "widgets/elidedComboBox.h"

#include <QAbstractItemView>
#include <QStyleOptionComboBox>
#include <QStylePainter>

ElidedComboBox::ElidedComboBox(QWidget* parent) : QComboBox(parent) {
    view()->setTextElideMode(Qt::ElideMiddle);
    // Entries are added whole (rows inserted) or changed in place (data changed).
    connect(model(), &QAbstractItemModel::rowsInserted, this,
            [this](const QModelIndex&, int first, int last) { CopyTextsToToolTips(first, last); });
    connect(model(), &QAbstractItemModel::dataChanged, this,
            [this](const QModelIndex& topLeft, const QModelIndex& bottomRight) {
                CopyTextsToToolTips(topLeft.row(), bottomRight.row());
            });
    // Changing the current entry changes no item data, so the box's tooltip is updated here.
    connect(this, &QComboBox::currentIndexChanged, this, [this] { setToolTip(currentText()); });
}

QString ElidedComboBox::ShownText() const {
    QStyleOptionComboBox option;
    initStyleOption(&option);
    return ShownText(option);
}

QString ElidedComboBox::ShownText(const QStyleOptionComboBox& option) const {
    // The style draws the label one pixel in from each side of the edit field.
    const QRect field =
        style()->subControlRect(QStyle::CC_ComboBox, &option, QStyle::SC_ComboBoxEditField, this);
    // 120 field pixels with a 16-pixel icon leave 120 - 2 - 20 = 98 pixels for the text.
    int width = field.width() - 2;
    if (!option.currentIcon.isNull()) width -= option.iconSize.width() + 4;
    return fontMetrics().elidedText(option.currentText, Qt::ElideMiddle, width);
}

void ElidedComboBox::paintEvent(QPaintEvent*) {
    QStylePainter painter(this);
    painter.setPen(palette().color(QPalette::Text));
    QStyleOptionComboBox option;
    initStyleOption(&option);
    painter.drawComplexControl(QStyle::CC_ComboBox, option);
    // An editable box shows its text in the line edit, so only a non-editable box's label is
    // elided.
    if (!isEditable()) option.currentText = ShownText(option);
    painter.drawControl(QStyle::CE_ComboBoxLabel, option);
}

void ElidedComboBox::CopyTextsToToolTips(int first, int last) {
    // Rows past the current count are skipped.
    for (int row = first; row <= last && row < count(); ++row) {
        const QString text = itemText(row);
        // Setting the tooltip changes the data again: only when it differs.
        if (itemData(row, Qt::ToolTipRole).toString() != text) {
            setItemData(row, text, Qt::ToolTipRole);
        }
    }
    // Runs after the loop, so an edit to the current entry's text reaches the closed box's
    // tooltip.
    setToolTip(currentText());
}
