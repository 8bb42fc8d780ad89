#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>
#include <vector>

#include "display/panelScrollBox.h"
#include "fixtures/testSupport.h"

namespace {

constexpr int PanelWidth = 100;
constexpr int DividerWidth = 11;
// Three panels and the two dividers between them.
constexpr int StripWidth = 3 * PanelWidth + 2 * DividerWidth;

struct FitCase {
    const char* name;
    int boxWidth;
    bool fits;
};

void PrintTo(const FitCase& fitCase, std::ostream* os) { *os << fitCase.name; }

class PanelStrip : public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override {
        for (int i = 0; i < 3; ++i) {
            if (i > 0) {
                auto* divider = new QWidget;
                divider->setFixedSize(DividerWidth, 50);
                box.AddDivider(divider);
                dividers.push_back(divider);
            }
            auto* panel = new QWidget;
            panel->resize(PanelWidth, 10);
            box.AddPanel(panel);
            panels.push_back(panel);
        }
        box.resize(GetParam().boxWidth, 200);
        box.show();
        box.Arrange();
        processEventsFor(20);
    }

    PanelScrollBox box;
    std::vector<QWidget*> panels;
    std::vector<QWidget*> dividers;
};

TEST_P(PanelStrip, AStripAPixelOrTwoTooWideStillFitsWithoutScrollBar) {
    QScrollBar* bar = box.horizontalScrollBar();
    const QRect viewport = box.viewport()->rect();
    if (!GetParam().fits) {
        ASSERT_TRUE(bar->isVisible());
        // Nothing tucked away: the bar scrolls to the last panel, whole.
        EXPECT_EQ(box.Strip()->width(), StripWidth);
        bar->setValue(bar->maximum());
        processEventsFor(20);
        const QRect last(panels.back()->mapTo(box.viewport(), QPoint()), panels.back()->size());
        EXPECT_TRUE(box.viewport()->rect().contains(last));
        return;
    }
    EXPECT_FALSE(bar->isVisible());
    for (const QWidget* panel : panels) {
        const QRect shown(panel->mapTo(box.viewport(), QPoint()), panel->size());
        EXPECT_TRUE(viewport.contains(shown)) << shown.x() << "+" << shown.width();
        EXPECT_EQ(shown.height(), viewport.height()) << "panels fill the height";
        EXPECT_EQ(panel->width(), PanelWidth);
    }
    // Each divider's line, in its middle column, stays clear of the next panel.
    for (size_t i = 0; i < dividers.size(); ++i) {
        EXPECT_GT(panels[i + 1]->x(), dividers[i]->x() + DividerWidth / 2);
        EXPECT_GE(dividers[i]->x(), panels[i]->geometry().right() + 1);
    }
}

INSTANTIATE_TEST_SUITE_P(
    ShortBy, PanelStrip,
    ::testing::Values(FitCase{"wide", StripWidth + 40, true}, FitCase{"exact", StripWidth, true},
                      FitCase{"onePixel", StripWidth - 1, true},
                      FitCase{"twoPixelsPerDivider", StripWidth - 2 * PanelScrollBox::DividerTuck,
                              true},
                      FitCase{"beyondTheDividersMargins",
                              StripWidth - 2 * PanelScrollBox::DividerTuck - 1, false},
                      FitCase{"half", StripWidth / 2, false}),
    [](const ::testing::TestParamInfo<FitCase>& info) { return std::string(info.param.name); });

}  // namespace
