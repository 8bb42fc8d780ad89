/*
 * Tests the direction dial panel for wind direction, averaged direction and heading. Using the
 * wind fixture, it feeds readings and ticks the panel. It checks vector averaging across north,
 * extremes that follow the arc the readings covered, and the maritime face with port as negative
 * angles. It also checks the needle's path, stale-data handling, and the text-only form for an
 * input field.
 */
#include "display/kit/historicPlot.h"
#include "display/kit/panelButton.h"
#include "display/kit/panelLabel.h"
#include "services/guiSettings.h"
#include "windPanelFixture.h"

namespace {

using DirPanel = WindPanelTest;

// Degree sign appended to every shown angle.
const QString Degree = QString::fromUtf8("\u00B0");

// With SetAveraging(2), directions are averaged as vectors. 350 and 10 give 0, not their
// arithmetic mean of 180, and 0 and 90 give 45.
TEST_F(DirPanel, AveragesAcrossNorthAsVectors) {
    auto* panel = make<TfrmDirDialDisplay>("DIR", 0, 0);
    EXPECT_EQ(panel->objectName(), "frmDirDialDisplay");
    EXPECT_EQ(panel->LabelWindDirTitle->text(), tr("WIND_DIRECTION"));
    feedDir("350");
    tick(*panel);
    panel->SetAveraging(2);
    feedDir("010");
    tick(*panel);
    EXPECT_EQ(panel->Value(), 0.0);
    EXPECT_EQ(panel->LabelWindDir->text(), "0" + Degree);

    feedDir("000");
    tick(*panel);
    panel->SetAveraging(2);
    feedDir("090");
    tick(*panel);
    EXPECT_NEAR(panel->Value(), 45.0, 1e-9);
}

// AVGDIR arrives already averaged, so its panel shows the latest 90 despite the window. DIR
// averages 0 and 90 to 45.
TEST_F(DirPanel, SensorAveragedDirectionsIgnoreTheAveragingWindow) {
    for (const auto& [field, shown] : {std::pair{"AVGDIR", 90.0}, std::pair{"DIR", 45.0}}) {
        auto* panel = make<TfrmDirDialDisplay>(field, 0, 0);
        feedDir("000");
        tick(*panel);
        panel->SetAveraging(2);
        feedDir("090");
        tick(*panel);
        EXPECT_NEAR(panel->Value(), shown, 1e-9) << field;
    }
}

// Before any data, min reads 359 and max 0. After ResetMarkers, the readings 0, 170, 90 and 300
// cover the arc running clockwise from 300 through north to 170. So min is 300 and max 170, not 0
// and 300.
TEST_F(DirPanel, ExtremesStartAtNorthAndFollowTheCoveredArc) {
    auto* panel = make<TfrmDirDialDisplay>("DIR", 0, 0);
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->LabelWindDirMin->text(), tr("MIN") + " 359" + Degree);
    EXPECT_EQ(panel->LabelWindDirMax->text(), tr("MAX") + " 0" + Degree);
    feedDir("090");
    tick(*panel);
    EXPECT_EQ(panel->MinValue(), 359.0);
    EXPECT_NEAR(panel->MaxValue(), 90.0, 1e-9);

    panel->ResetMarkers();
    for (const char* dir : {"000", "170", "090", "300"}) {
        feedDir(dir);
        tick(*panel);
    }
    EXPECT_NEAR(panel->MinValue(), 300.0, 1e-9);
    EXPECT_NEAR(panel->MaxValue(), 170.0, 1e-9);
    EXPECT_EQ(panel->LabelWindDirMin->text(), tr("MIN") + " 300" + Degree);
    EXPECT_EQ(panel->LabelWindDirMax->text(), tr("MAX") + " 170" + Degree);
}

// The maritime face reads starboard as 0..180 and port as negative: 270 is -90, 181 is -179, 180
// stays 180. Clicking the button bolds it, unbolds NSEW and saves the choice, which a later panel
// reads back. Calling ResetMarkers before each display makes min and max equal the current
// reading.
TEST_F(DirPanel, MaritimeFaceReadsPortAsNegativeAndIsSaved) {
    auto* panel = make<TfrmDirDialDisplay>("DIR", 0, 0);
    EXPECT_FALSE(panel->ShowMaritime());
    EXPECT_TRUE(BoldButtonGroup::IsBold(panel->ButtonNSEW));
    panel->ButtonMaritime->click();
    EXPECT_TRUE(BoldButtonGroup::IsBold(panel->ButtonMaritime));
    EXPECT_FALSE(BoldButtonGroup::IsBold(panel->ButtonNSEW));
    bool maritime = false;
    ASSERT_TRUE(settings.GetShowMaritime("DIR", maritime));
    EXPECT_TRUE(maritime);
    EXPECT_EQ(panel->CorvelDialWindDir->Face(), panel->ImageDialMaritime->pixmap().toImage());

    const struct {
        const char* dir;
        const char* shown;
    } cases[] = {{"270", "-90"}, {"180", "180"}, {"181", "-179"}, {"045", "45"}};
    for (const auto& c : cases) {
        feedDir(c.dir);
        tick(*panel);
        panel->ResetMarkers();
        panel->UpdateDisplay(false);
        const QString shown = QString::fromLatin1(c.shown) + Degree;
        EXPECT_EQ(panel->LabelWindDir->text(), shown) << c.dir;
        EXPECT_EQ(panel->LabelWindDirMin->text(), tr("MIN") + " " + shown) << c.dir;
        EXPECT_EQ(panel->LabelWindDirMax->text(), tr("MAX") + " " + shown) << c.dir;
    }

    auto* again = make<TfrmDirDialDisplay>("DIR", 0, 0);
    EXPECT_TRUE(again->ShowMaritime());
    EXPECT_TRUE(BoldButtonGroup::IsBold(again->ButtonMaritime));

    // Loading a file with maritime off puts the NSEW face back on the dial.
    TfrmGuiSettings file;
    ASSERT_TRUE(file.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
    file.SetShowMaritime("DIR", false);
    again->LoadSettings(file);
    EXPECT_FALSE(again->ShowMaritime());
    EXPECT_EQ(again->CorvelDialWindDir->Face(), again->ImageDialNSEW->pixmap().toImage());
    // SaveSettings writes the current face to the program's store.
    again->SaveSettings();
    ASSERT_TRUE(settings.GetShowMaritime("DIR", maritime));
    EXPECT_FALSE(maritime);
}

// Heading takes one decimal (123.46 shows as 123.5) while DIR shows whole degrees. The heading
// panel's title is the COMPASS_HEADING text.
TEST_F(DirPanel, HeadingShowsOneDecimal) {
    auto* heading = make<TfrmDirDialDisplay>("HEADING", 0, 0);
    auto* dir = make<TfrmDirDialDisplay>("DIR", 0, 0);
    EXPECT_EQ(heading->LabelWindDirTitle->text(), tr("COMPASS_HEADING"));
    Reading r;
    r.heading = "123.46";
    r.dir = "123";
    feed(r);
    tick(*heading);
    tick(*dir);
    EXPECT_EQ(heading->LabelWindDir->text(), "123.5" + Degree);
    EXPECT_EQ(heading->LabelWindDirMax->text(), tr("MAX") + " 123.5" + Degree);
    EXPECT_EQ(dir->LabelWindDir->text(), "123" + Degree);
}

// settle brings the needle to rest at 350 first. On the way to 10, the position in radians must
// stay above 6.0 or below 0.5, near 2π or 0, never swinging through south. It ends near 10π/180 ≈
// 0.175.
TEST_F(DirPanel, NeedleTakesTheShortWayThroughNorth) {
    auto* panel = make<TfrmDirDialDisplay>("DIR", 0, 0);
    feedDir("350");
    tick(*panel);
    settle(*panel);
    feedDir("010");
    tick(*panel);
    double lowest = 10.0;
    for (int i = 0; i < 100; ++i) {
        panel->UpdateDisplay(false);
        const double p = panel->CorvelDialWindDir->Position();
        // Through north: either just below 2 pi or just above 0, never the south.
        EXPECT_TRUE(p > 6.0 || p < 0.5) << p;
        lowest = std::min(lowest, p);
    }
    EXPECT_NEAR(panel->CorvelDialWindDir->Position(), 10 * M_PI / 180, 0.02);
}

// Two data-rate timer runs with no new line make the reading stale, and the plot gets -999999 for
// that second. After 200 more ticks the text is silver (0xC0C0C0) and the needle is disabled.
// Double-clicking the value sets the plot to degrees over 0..360.
TEST_F(DirPanel, StaleReadsGiveFailedSecondsAndSilverText) {
    auto* panel = make<TfrmDirDialDisplay>("DIR", 0, 0);
    feedDir("200");
    tick(*panel);
    panel->AddToHistoricPlot();
    EXPECT_EQ(panel->Plot()->Ring(TfrmHistoricPlot::Seconds).points.back(), 200.0);
    store->TimerDataRateTimer();
    store->TimerDataRateTimer();
    tick(*panel);
    panel->AddToHistoricPlot();
    EXPECT_EQ(panel->Plot()->Ring(TfrmHistoricPlot::Seconds).points.back(), -999999.0);
    tick(*panel, 200);
    EXPECT_EQ(panel->LabelWindDir->TextColour(), 0xC0C0C0u);
    EXPECT_FALSE(panel->CorvelDialWindDir->NeedleEnabled());

    panel->LabelWindDirDblClick();
    EXPECT_EQ(panel->Plot()->Units(), Degree);
    EXPECT_EQ(panel->Plot()->AxisMin(), 0.0);
    EXPECT_EQ(panel->Plot()->AxisMax(), 360.0);
    panel->Plot()->hide();
}

TEST_F(DirPanel, DialIsBuiltAtItsDesignWidth) {
    EXPECT_EQ(make<TfrmDirDialDisplay>("DIR", 0, 0)->width(), 209);
}

// An input field such as DIG3 gets a text-only panel 110 wide, with the dial and maritime button
// hidden and its input name shown. It keeps the wind-direction title.
TEST_F(DirPanel, InputIsTextOnly) {
    auto* panel = make<TfrmDirDialDisplay>("DIG3", 0, 0);
    EXPECT_FALSE(panel->DialShown());
    EXPECT_EQ(panel->width(), 110);
    EXPECT_TRUE(panel->ButtonMaritime->isHidden());
    EXPECT_TRUE(panel->CorvelDialWindDir->isHidden());
    EXPECT_FALSE(panel->laInputName->isHidden());
    EXPECT_EQ(panel->LabelWindDirTitle->text(), tr("WIND_DIRECTION"));
}

}  // namespace
