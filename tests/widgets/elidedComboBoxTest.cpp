/*
 * Tests a combo box 300 pixels wide that shows long entries cut in the middle and short ones
 * whole, while each item keeps its whole text. The tests also check that every item's whole text
 * is stored as its tooltip role, and that the box's own tooltip follows the current index, edits
 * via setItemText, and clear.
 */
#include <gtest/gtest.h>

#include <QFontMetrics>

#include "widgets/elidedComboBox.h"

namespace {

const QString Short = QStringLiteral("COM1: UNKNOWN_DEVICE @baud: 19200");
const QString Long = QStringLiteral(
    "COM3: 2381 \"ORVANTA PRO\" 3.02 [B] PV=4 HEATING=1 with a long tail @baud: 19200");

// The box is shown at its fixed width before any test reads what it displays.
struct Box {
    Box() {
        box.setFixedWidth(300);
        box.addItems({Short, Long});
        box.show();
    }
    ElidedComboBox box;
};

TEST(ElidedComboBox, ShowsAShortEntryWholeAndCutsALongOneInTheMiddle) {
    Box fixture;
    ElidedComboBox& box = fixture.box;
    EXPECT_EQ(box.ShownText(), Short);

    box.setCurrentIndex(1);
    const QString shown = box.ShownText();
    EXPECT_NE(shown, Long);
    EXPECT_TRUE(shown.startsWith(QStringLiteral("COM3: 2381"))) << shown.toStdString();
    EXPECT_TRUE(shown.endsWith(QStringLiteral(" @baud: 19200"))) << shown.toStdString();
    // The cut text must fit strictly inside the box's width in its own font.
    EXPECT_LT(box.fontMetrics().horizontalAdvance(shown), box.width());
    EXPECT_EQ(box.itemText(1), Long) << "the entry keeps its whole text";
}

TEST(ElidedComboBox, EveryEntrysWholeTextIsItsTooltipAndFollowsChanges) {
    Box fixture;
    ElidedComboBox& box = fixture.box;
    EXPECT_EQ(box.itemData(0, Qt::ToolTipRole).toString(), Short);
    EXPECT_EQ(box.itemData(1, Qt::ToolTipRole).toString(), Long);
    EXPECT_EQ(box.toolTip(), Short);

    box.setCurrentIndex(1);
    EXPECT_EQ(box.toolTip(), Long);
    const QString changed =
        QStringLiteral("COM3: ID:0000 \"ORVANTA II\" 0.00 [-] PV=3 @baud: 19200");
    // Editing an item's text also rewrites that item's tooltip, and the box tooltip when that item
    // is current.
    box.setItemText(1, changed);
    EXPECT_EQ(box.itemData(1, Qt::ToolTipRole).toString(), changed);
    EXPECT_EQ(box.toolTip(), changed);

    box.clear();
    EXPECT_TRUE(box.toolTip().isEmpty());
}

}  // namespace
