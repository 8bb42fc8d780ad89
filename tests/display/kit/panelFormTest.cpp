/*
 * Checks the shared panel form: a fixture creates it under a plain owner widget with a form name
 * and four label names, and each test reads back its named children, section geometry and width.
 * ResizeTo sizes the form from a scroll box, a PanelLayout, a nominal width and a bar factor.
 * FitWidthToTitle widens it for a long title, and that width survives a later ResizeTo.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QWidget>

#include "display/kit/panelForm.h"
#include "display/kit/panelLabel.h"

namespace {

class PanelFormLayout : public ::testing::Test {
protected:
    QWidget owner;
    // The owner is declared before the form so it already exists as the parent, and destroying the
    // owner deletes the form with it.
    TPanelForm* form = new TPanelForm(
        &owner, {"frmTestDisplay", "LabelTestTitle", "LabelTest", "LabelTestMin", "LabelTestMax"});
};

TEST_F(PanelFormLayout, SharedControlsByNameInTheirSections) {
    EXPECT_EQ(form->objectName(), "frmTestDisplay");
    EXPECT_EQ(form->size(), QSize(118, 417));
    for (const char* name :
         {"Panel4", "laInputName", "gaugeRect", "gaugeRect1", "Panel2", "Panel3", "Panel5",
          "Panel1", "LabelTestTitle", "LabelTest", "LabelTestMin", "LabelTestMax"}) {
        EXPECT_NE(form->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    // The default 118 x 417 form stacks a 23-high top section, a 217-high gauge area and a
    // 177-high bottom section, with the bar placed inside the gauge area.
    EXPECT_EQ(form->Panel4->geometry(), QRect(0, 0, 118, 23));
    EXPECT_EQ(form->gaugeRect->geometry(), QRect(0, 23, 118, 217));
    EXPECT_EQ(form->Panel2->geometry(), QRect(0, 240, 118, 177));
    EXPECT_EQ(form->gaugeRect1->geometry(), QRect(44, 8, 33, 209));
    EXPECT_TRUE(form->laInputName->isHidden());
    form->ShowInputName(QStringLiteral("AN3: <b>Soil</b>"));
    EXPECT_FALSE(form->laInputName->isHidden());
    // Plain text makes the <b> in the name show as typed, not as bold.
    EXPECT_EQ(form->laInputName->textFormat(), Qt::PlainText);
}

TEST_F(PanelFormLayout, ResizeSetsTheWidthAndTheBarRectangle) {
    QWidget scrollBox;
    scrollBox.resize(900, 400);
    form->ResizeTo(scrollBox, PanelLayout{5, 0, 600}, 88, 3.0 / 8.0);
    // 132 = 88 x 900 / 600, the nominal width scaled by the box width over the layout's base
    // width.
    EXPECT_EQ(form->width(), 132);
    EXPECT_EQ(form->gaugeRect->width(), 132);
    EXPECT_EQ(form->gaugeRect1->geometry(), QRect(55, 8, 32, 206));
    // A taller panel lays its bar out again by the same layout record.
    owner.show();
    // Qt holds a hidden widget's resize event until it is shown, so the owner is shown first.
    form->resize(132, 617);
    EXPECT_EQ(form->gaugeRect1->height(), 309);
}

TEST_F(PanelFormLayout, LongTitleWidensThePanelAndStaysWide) {
    form->titleLabel->setText(
        QStringLiteral("A very long panel title that a narrow form wraps onto two lines"));
    form->FitWidthToTitle();
    const int fitted = form->width();
    EXPECT_GT(fitted, 118);
    EXPECT_LT(fitted, form->TitleWidth());
    EXPECT_EQ(fitted, form->WrappedTitleWidth());
    QWidget scrollBox;
    scrollBox.resize(300, 400);
    form->ResizeTo(scrollBox, PanelLayout{5, 0, 600}, 88, 3.0 / 8.0);
    // The 300-wide box alone would give only the nominal 88.
    EXPECT_EQ(form->width(), fitted);
}

}  // namespace
