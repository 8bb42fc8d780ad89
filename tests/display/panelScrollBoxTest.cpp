/*
 * Checks how PanelScrollBox lays out a strip of three fixed-width panels with a divider between
 * each pair. A shared fixture adds the children, sets the least height, sizes and shows the box,
 * calls Arrange and lets pending events run. The parameterised suites then measure each child in
 * viewport coordinates. One suite varies the box width around the strip's natural width to find
 * where the horizontal bar must appear. The other adds a least height and varies the box height to
 * check scrolling up and down.
 */
#include <gtest/gtest.h>

#include <QScrollBar>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "display/panelScrollBox.h"
#include "fixtures/testSupport.h"

namespace {

// With 100-wide panels and 11-wide dividers, StripWidth is 3 * 100 + 2 * 11 = 322.
constexpr int PanelWidth = 100;
constexpr int DividerWidth = 11;
// Three panels and the two dividers between them.
constexpr int StripWidth = 3 * PanelWidth + 2 * DividerWidth;

// One width case: the suffix for the test name, the box width, and whether the whole strip should
// show with no horizontal bar.
struct FitCase {
    const char* name;
    int boxWidth;
    bool fits;
};

// Lets gtest print a case by its name when a parameterised test fails.
void PrintTo(const FitCase& fitCase, std::ostream* os) { *os << fitCase.name; }

class PanelStripFixture {
protected:
    // Children go in as panel, divider, panel, divider, panel, so dividers[i] sits between
    // panels[i] and panels[i + 1]. Panels start only 10 high, which leaves the box to set their
    // height. Pending events are processed last so the measured geometry is the settled layout.
    void Build(QSize boxSize, int leastHeight = 0) {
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
        box.SetLeastHeight(leastHeight);
        box.resize(boxSize);
        box.show();
        box.Arrange();
        processEventsFor(20);
    }

    // Maps the widget's origin into the viewport, so the rect follows the current scroll position
    // and can be compared with viewport()->rect().
    QRect shownRect(const QWidget* widget) const {
        return {widget->mapTo(box.viewport(), QPoint()), widget->size()};
    }

    PanelScrollBox box;
    std::vector<QWidget*> panels;
    std::vector<QWidget*> dividers;
};

class PanelStrip : public PanelStripFixture, public ::testing::TestWithParam<FitCase> {
protected:
    void SetUp() override { Build(QSize(GetParam().boxWidth, 200)); }
};

// A box up to 2 * DividerTuck narrower than StripWidth must still show all three panels at full
// width with no bar. One pixel narrower than that needs the bar.
TEST_P(PanelStrip, AStripAPixelOrTwoTooWideStillFitsWithoutScrollBar) {
    QScrollBar* bar = box.horizontalScrollBar();
    const QRect viewport = box.viewport()->rect();
    // Too narrow: nothing is squeezed. The strip keeps its full width, and moving the bar to its
    // maximum brings the last panel wholly into view.
    if (!GetParam().fits) {
        ASSERT_TRUE(bar->isVisible());
        // Nothing tucked away: the bar scrolls to the last panel, whole.
        EXPECT_EQ(box.Strip()->width(), StripWidth);
        bar->setValue(bar->maximum());
        processEventsFor(20);
        EXPECT_TRUE(box.viewport()->rect().contains(shownRect(panels.back())));
        return;
    }
    EXPECT_FALSE(bar->isVisible());
    for (const QWidget* panel : panels) {
        const QRect shown = shownRect(panel);
        EXPECT_TRUE(viewport.contains(shown)) << shown.x() << "+" << shown.width();
        EXPECT_EQ(shown.height(), viewport.height()) << "panels fill the height";
        EXPECT_EQ(panel->width(), PanelWidth);
    }
    // Each divider's line, in its middle column, stays clear of the next panel.
    for (size_t i = 0; i < dividers.size(); ++i) {
        // For width 11 the middle column is at x + 5 (11 / 2). The next panel must start right of
        // it, and a divider may not start before the previous panel's right edge plus one, so no
        // panel overlaps a divider.
        EXPECT_GT(panels[i + 1]->x(), dividers[i]->x() + DividerWidth / 2);
        EXPECT_GE(dividers[i]->x(), panels[i]->geometry().right() + 1);
    }
}

// The widths are 362, 322, 321, 322 - 2 * DividerTuck, one pixel less than that, and 161. The
// lambda turns each case's name into the instantiation suffix.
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

// A box shorter than its least height keeps the panels that high and scrolls
// them up and down; across it scrolls only where the panels do not fit beside
// the vertical scroll bar.
struct HeightCase {
    const char* name;
    int boxWidth;
    int boxHeight;
    bool scrollsDown;
    bool scrollsAcross;
};

void PrintTo(const HeightCase& heightCase, std::ostream* os) { *os << heightCase.name; }

// Panels keep at least this height. The box heights 400, 300 and 200 fall above, at and below it.
constexpr int LeastHeight = 300;

class PanelStripHeight : public PanelStripFixture, public ::testing::TestWithParam<HeightCase> {
protected:
    void SetUp() override { Build(QSize(GetParam().boxWidth, GetParam().boxHeight), LeastHeight); }
};

// Panel height is max(boxHeight, 300), less the horizontal bar's height when that bar shows. For
// "short", 200 high, panels stay 300 and the vertical maximum is 300 - 200 = 100. Scrolling by 100
// puts every panel's bottom on the viewport's bottom. PanelAreaWidth must match the viewport in
// every case, so it narrows when the vertical bar shows.
TEST_P(PanelStripHeight, PanelsKeepTheLeastHeightAndScrollToTheirFeet) {
    const HeightCase& c = GetParam();
    QScrollBar* down = box.verticalScrollBar();
    QScrollBar* across = box.horizontalScrollBar();
    EXPECT_EQ(box.ScrollsVertically(), c.scrollsDown);
    EXPECT_EQ(down->isVisible(), c.scrollsDown);
    EXPECT_EQ(across->isVisible(), c.scrollsAcross);
    EXPECT_EQ(box.PanelAreaWidth(), box.viewport()->width());

    const int acrossHeight = c.scrollsAcross ? across->height() : 0;
    const int panelHeight = std::max(c.boxHeight, LeastHeight) - acrossHeight;
    for (const QWidget* panel : panels) EXPECT_EQ(panel->height(), panelHeight);

    const QRect viewport = box.viewport()->rect();
    if (c.scrollsDown) {
        EXPECT_EQ(down->maximum(), LeastHeight - c.boxHeight);
        down->setValue(down->maximum());
        processEventsFor(20);
    }
    // Scrolled down as far as it goes, every panel's foot is in view.
    for (const QWidget* panel : panels) {
        EXPECT_EQ(shownRect(panel).bottom(), viewport.bottom());
        // The right edge is checked only when no horizontal bar is expected. Otherwise panels may
        // lie off to the right.
        if (!c.scrollsAcross) EXPECT_LE(shownRect(panel).right(), viewport.right());
    }
}

// "narrow" is taller than the least height, so it scrolls only across. "shortAndNarrow" scrolls
// both ways.
INSTANTIATE_TEST_SUITE_P(
    Heights, PanelStripHeight,
    ::testing::Values(HeightCase{"tall", StripWidth + 40, 400, false, false},
                      HeightCase{"leastHeight", StripWidth + 40, LeastHeight, false, false},
                      HeightCase{"short", StripWidth + 40, 200, true, false},
                      // The vertical bar takes the room the panels had across.
                      HeightCase{"shortAndExact", StripWidth, 200, true, true},
                      HeightCase{"shortAndNarrow", StripWidth / 2, 200, true, true},
                      HeightCase{"narrow", StripWidth / 2, 400, false, true}),
    [](const ::testing::TestParamInfo<HeightCase>& info) { return std::string(info.param.name); });

}  // namespace
