/*
 * Tests the history chart window and its three rings of past values, filled with an initial
 * no-data value. It covers how samples flow from the seconds ring into the minutes and hours
 * rings, unit conversion of the drawn points, the automatic and fixed Y axis, the view buttons and
 * the chart view made on first show. Points equal to the initial fill or to the failed value are
 * not drawn, and a failed value splits the line into separate segments.
 */
#include <gtest/gtest.h>

#include <QChartView>
#include <QLabel>
#include <QPushButton>
#include <QWidget>
#include <algorithm>
#include <vector>

#include "display/kit/boldButtonGroup.h"
#include "display/kit/historicPlot.h"

namespace {

// Fill value passed to the constructor; points holding it count as no data.
constexpr double Initial = -1e10;
// Value of a failed reading, left out of both the line and the automatic axis.
constexpr double Failed = -999999.0;

// Flattens the y values of every drawn segment in order, so tests compare what is drawn regardless
// of where the line breaks.
std::vector<double> ys(const TfrmHistoricPlot& plot) {
    std::vector<double> out;
    for (const auto& run : plot.PlottedSegments()) {
        for (const QPointF& p : run) out.push_back(p.y());
    }
    return out;
}

class HistoryChart : public ::testing::Test {
protected:
    QWidget owner;
    // Child of owner, which deletes it when the fixture ends.
    TfrmHistoricPlot* plot =
        new TfrmHistoricPlot(&owner, QStringLiteral("Temperature"), 0xFF0000, Initial);
};

TEST_F(HistoryChart, NewWindowHoldsTheInitialFillAndShowsNoData) {
    EXPECT_EQ(plot->objectName(), "frmHistoricPlot");
    EXPECT_EQ(plot->windowTitle(), "Temperature");
    EXPECT_TRUE(plot->windowFlags() & Qt::WindowStaysOnTopHint);
    EXPECT_FALSE(plot->windowFlags() & Qt::WindowMaximizeButtonHint);
    EXPECT_EQ(plot->size(), QSize(535, 254));
    EXPECT_FALSE(plot->laNoData->isHidden());
    EXPECT_EQ(plot->laNoData->text(), "NO DATA");
    EXPECT_EQ(plot->SelectedRing(), TfrmHistoricPlot::Seconds);
    EXPECT_EQ(plot->BottomAxisTitle(), "Time(secs)");
    // Seconds and minutes keep 60 points each; hours keep 24.
    const int capacities[] = {60, 60, 24};
    for (int ring = 0; ring < 3; ++ring) {
        EXPECT_EQ(plot->Ring(ring).points.size(), static_cast<std::size_t>(capacities[ring]));
        EXPECT_TRUE(std::all_of(plot->Ring(ring).points.begin(), plot->Ring(ring).points.end(),
                                [](double v) { return v == Initial; }));
    }
    // The initial fill is no data: nothing is drawn.
    EXPECT_TRUE(plot->PlottedSegments().empty());
}

TEST_F(HistoryChart, FirstSampleHidesNoDataWithoutRedrawing) {
    // The first sample hides NO DATA but does not redraw, so nothing is plotted until a view
    // button is pressed.
    const int redraws = plot->RedrawCount();
    plot->AddSample(20.0);
    EXPECT_TRUE(plot->laNoData->isHidden());
    EXPECT_EQ(plot->RedrawCount(), redraws);
    EXPECT_TRUE(plot->PlottedSegments().empty());
    EXPECT_EQ(plot->Ring(TfrmHistoricPlot::Seconds).points.back(), 20.0);
    plot->buLastMinClick();
    EXPECT_EQ(ys(*plot), std::vector<double>{20.0});
}

TEST_F(HistoryChart, MinuteAndHourHistoriesTakeEverySixtiethAndEvery3600thSample) {
    // After 60 samples the seconds ring is full, with sample 1 oldest at the front, and the
    // minutes ring has taken only the sixtieth sample.
    for (int i = 1; i <= 60; ++i) plot->AddSample(i);
    const HistoryRing& minutes = plot->Ring(TfrmHistoricPlot::Minutes);
    EXPECT_EQ(minutes.points.size(), 60u);
    EXPECT_EQ(minutes.points.back(), 60.0);
    EXPECT_EQ(std::count(minutes.points.begin(), minutes.points.end(), Initial), 59);
    EXPECT_EQ(plot->Ring(TfrmHistoricPlot::Seconds).points.front(), 1.0);

    // By sample 3600 the minutes ring holds samples 60, 120, ..., 3600, so 60 sits at its front,
    // and the hours ring has taken just 3600.
    for (int i = 61; i <= 3600; ++i) plot->AddSample(i);
    const HistoryRing& hours = plot->Ring(TfrmHistoricPlot::Hours);
    EXPECT_EQ(hours.points.size(), 24u);
    EXPECT_EQ(hours.points.back(), 3600.0);
    EXPECT_EQ(std::count(hours.points.begin(), hours.points.end(), Initial), 23);
    EXPECT_EQ(minutes.points.front(), 60.0);
    EXPECT_EQ(minutes.points.back(), 3600.0);
}

TEST_F(HistoryChart, ConversionMovesThePointsAndReplacesTheCaptionUnits) {
    for (double v : {0.0, 100.0}) plot->AddSample(v);
    plot->SetConversion(QStringLiteral("°C"), 0, 5, 0, 5);
    EXPECT_EQ(plot->windowTitle(), "Temperature (°C)");
    // °C to °F with the units file's factors: C = 5, F = 9 offset 32.
    plot->SetConversion(QStringLiteral("°F"), 0, 5, 32, 9);
    // The caption swaps the units in brackets rather than adding a second pair.
    EXPECT_EQ(plot->windowTitle(), "Temperature (°F)");
    // SetYRange(0, 0) picks the automatic axis; the drawn 0 becomes 32, and 100 becomes 100 * 9 /
    // 5 + 32 = 212.
    plot->SetYRange(0, 0);
    EXPECT_EQ(ys(*plot), (std::vector<double>{32.0, 212.0}));
    // Samples stay in the stored unit.
    EXPECT_EQ(plot->Ring(TfrmHistoricPlot::Seconds).points.back(), 100.0);
}

TEST_F(HistoryChart, AutomaticAxisCoversOnlyTheRealPoints) {
    // The failed sample is left out, so the axis spans 10 to 14 with a margin of less than 1 on
    // each side.
    for (double v : {10.0, Failed, 14.0, 12.0}) plot->AddSample(v);
    plot->SetYRange(0, 0);
    EXPECT_TRUE(plot->AxisAutomatic());
    EXPECT_LE(plot->AxisMin(), 10.0);
    EXPECT_GE(plot->AxisMax(), 14.0);
    EXPECT_GT(plot->AxisMin(), 9.0);
    EXPECT_LT(plot->AxisMax(), 15.0);
    // The failed second breaks the line in two.
    ASSERT_EQ(plot->PlottedSegments().size(), 2u);
    EXPECT_EQ(plot->PlottedSegments()[0].size(), 1);
    EXPECT_EQ(plot->PlottedSegments()[1].size(), 2);
    // The newest sample sits at x 59, the last of the 60 seconds slots.
    EXPECT_EQ(plot->PlottedSegments()[1].back().x(), 59.0);

    // A non-zero pair such as -35 to 70 fixes the axis to exactly those bounds.
    plot->SetYRange(-35, 70);
    EXPECT_FALSE(plot->AxisAutomatic());
    EXPECT_EQ(plot->AxisMin(), -35.0);
    EXPECT_EQ(plot->AxisMax(), 70.0);
}

TEST_F(HistoryChart, ViewButtonsSelectAHistoryAndShowTheChoiceInBold) {
    struct Case {
        QPushButton* button;
        int ring;
        const char* axis;
    };
    // Clicks go hour, day, then minute, so each click moves away from the previous selection,
    // including back to the default seconds view.
    for (const Case& c : {Case{plot->buLastHour, TfrmHistoricPlot::Minutes, "Time(mins)"},
                          Case{plot->buLast24hours, TfrmHistoricPlot::Hours, "Time(hours)"},
                          Case{plot->buLastMin, TfrmHistoricPlot::Seconds, "Time(secs)"}}) {
        c.button->click();
        EXPECT_EQ(plot->SelectedRing(), c.ring);
        EXPECT_EQ(plot->BottomAxisTitle(), c.axis);
        for (QPushButton* b : {plot->buLastMin, plot->buLastHour, plot->buLast24hours}) {
            // Only the clicked button may be bold.
            EXPECT_EQ(BoldButtonGroup::IsBold(b), b == c.button) << b->objectName().toStdString();
        }
    }
}

TEST_F(HistoryChart, ChartViewIsMadeWhenFirstShownAndRedrawsThen) {
    // No chart view exists before the window is first shown.
    EXPECT_EQ(plot->ChartView(), nullptr);
    plot->AddSample(5.0);
    const int redraws = plot->RedrawCount();
    plot->show();
    ASSERT_NE(plot->ChartView(), nullptr);
    EXPECT_EQ(plot->ChartView()->objectName(), "cht");
    // Showing creates the view named cht and redraws, so the sample added earlier is drawn without
    // a button press.
    EXPECT_GT(plot->RedrawCount(), redraws);
    EXPECT_EQ(ys(*plot), std::vector<double>{5.0});
    plot->hide();
    // Clicking while hidden still switches the selection to hours.
    plot->buLast24hoursClick();
    plot->show();
    EXPECT_EQ(plot->SelectedRing(), TfrmHistoricPlot::Hours);
}

}  // namespace
