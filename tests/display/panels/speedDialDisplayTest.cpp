/*
 * Checks the wind-speed dial panel: value, needle and extremes in each speed unit, the clamped
 * needle for strong wind, and signed gusts for axis components. It also covers which fields are
 * averaged by the sensor, which show the gust and marker controls, saving and restoring the unit
 * and marker mode, stale-data colouring, the range dialog with its chart conversion, and width by
 * layout. feedSpeed and feedAxis put a value into the next line, and tick runs the panel's update.
 * In SpeedUnits, index 0 is m/s, 1 knots, 3 kph and 4 ft/min, as these tests show.
 */
#include <QPixmap>

#include "display/kit/historicPlot.h"
#include "display/kit/panelButton.h"
#include "display/kit/panelLabel.h"
#include "services/guiSettings.h"
#include "widgets/pixelProbe.h"
#include "windPanelFixture.h"

namespace {

using SpeedPanel = WindPanelTest;

// With m/s and a range of 0..60, a reading of 10 sets the needle target to π/2, and both extremes
// equal that one value.
TEST_F(SpeedPanel, DialShowsValueNeedleAndExtremesInTheChosenUnit) {
    auto* panel = make<TfrmSpeedDialDisplay>("SPEED", 0, 60);
    EXPECT_EQ(panel->objectName(), "frmSpeedDialDisplay");
    EXPECT_EQ(panel->LabelWindSpeedTitle->text(), tr("WIND_SPEED"));
    EXPECT_TRUE(panel->DialShown());
    EXPECT_EQ(panel->Unit().unitsText, QStringLiteral("m/s"));

    feedSpeed("010.00");
    tick(*panel);
    EXPECT_EQ(panel->LabelWindSpeed->text(), "10.00m/s");
    EXPECT_EQ(panel->LabelWindSpeedMin->text(), tr("MIN") + " 10.00m/s");
    EXPECT_EQ(panel->LabelWindSpeedMax->text(), tr("MAX") + " 10.00m/s");
    EXPECT_NEAR(panel->CorvelDialWindSpeed->Target(), M_PI / 2, 1e-12);

    // SpeedUnits[1] is knots. Choosing it makes its button bold and the first one plain.
    ASSERT_TRUE(panel->ChooseUnit(speeddial::SpeedUnits[1]));
    EXPECT_TRUE(BoldButtonGroup::IsBold(panel->unitButtons[1]));
    EXPECT_FALSE(BoldButtonGroup::IsBold(panel->unitButtons[0]));
    EXPECT_EQ(panel->LabelSpeedUnits->text(), "kts");
    panel->UpdateDisplay(false);
    // Until the next value the extremes have nothing to show, and the gust is 0.
    EXPECT_EQ(panel->LabelWindSpeedMin->text(), tr("MIN") + " -");
    EXPECT_EQ(panel->LabelWindSpeedMax->text(), tr("MAX") + " -");
    EXPECT_EQ(panel->LabelGust->text(), tr("GUST") + " 0.00kts");
    // 10 m/s is 19.438 kts, shown to two decimals. The needle uses a 120-knot full scale rather
    // than the 116.63 chart maximum.
    tick(*panel);
    EXPECT_EQ(panel->LabelWindSpeed->text(), "19.44kts");
    EXPECT_EQ(panel->LabelGust->text(), tr("GUST") + " 19.44kts");
    EXPECT_NEAR(panel->CorvelDialWindSpeed->Target(), speeddial::NeedleAngle(19.438, 120), 1e-3);
    // The range of the chart follows the unit: 0..60 m/s in knots.
    EXPECT_DOUBLE_EQ(panel->GaugeMin(), 0.0);
    EXPECT_NEAR(panel->GaugeMax(), 116.63, 0.01);

    // In ft/min, 10 m/s is about 1968.5, shown whole as 1969. The maximum follows the new unit.
    ASSERT_TRUE(panel->ChooseUnit(speeddial::SpeedUnits[4]));
    tick(*panel);
    EXPECT_EQ(panel->LabelWindSpeed->text(), "1969ft/min");
    EXPECT_EQ(panel->LabelWindSpeedMax->text(), tr("MAX") + " 1969ft/min");
    EXPECT_EQ(panel->LabelSpeedUnits->text(), "ft/min");
}

TEST_F(SpeedPanel, StrongWindHoldsTheNeedleAtFullScale) {
    auto* panel = make<TfrmSpeedDialDisplay>("SPEED", 0, 60);
    // 90 m/s is past the maximum of 60, so the needle target is that of 60 and settles at 7π/4.
    // The text still shows the real 90.00.
    feedSpeed("090.00");
    tick(*panel);
    EXPECT_DOUBLE_EQ(panel->CorvelDialWindSpeed->Target(), speeddial::NeedleAngle(60, 60));
    settle(*panel);
    EXPECT_NEAR(panel->CorvelDialWindSpeed->Position(), 7 * M_PI / 4, 1e-3);
    EXPECT_EQ(panel->LabelWindSpeed->text(), "90.00m/s");
}

TEST_F(SpeedPanel, GustKeepsTheSignOfTheLargestComponent) {
    // U-AXIS is a signed component with a range of −30..30. It is shown as text only, 110 wide,
    // with a gust label but no marker button. Of +3, −7 and +5, the gust keeps −7, whose magnitude
    // is the largest. After ResetMarkers the current +5 becomes the gust.
    auto* panel = make<TfrmSpeedDialDisplay>("U-AXIS", -30, 30);
    EXPECT_FALSE(panel->DialShown());
    EXPECT_EQ(panel->width(), 110);
    EXPECT_FALSE(panel->LabelGust->isHidden());
    EXPECT_TRUE(panel->CorvelDialWindSpeed->isHidden());
    EXPECT_TRUE(panel->ButtonMarkersGust->isHidden());
    for (const char* axis : {"+003.00", "-007.00", "+005.00"}) {
        feedAxis(axis);
        tick(*panel);
    }
    EXPECT_EQ(panel->Gust(), -7.0);
    EXPECT_EQ(panel->LabelGust->text(), tr("GUST") + " -7.00m/s");
    EXPECT_EQ(panel->LabelWindSpeedMin->text(), tr("MIN") + " -7.00m/s");
    EXPECT_EQ(panel->LabelWindSpeedMax->text(), tr("MAX") + " 5.00m/s");
    panel->ResetMarkers();
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->LabelGust->text(), tr("GUST") + " 5.00m/s");
}

// The WMO averages and gusts come averaged by the sensor; the panel leaves them.
TEST_F(SpeedPanel, SensorAveragedFieldsIgnoreTheAveragingWindow) {
    const struct {
        const char* field;
        double shown;
    } cases[] = {{"SPEED", 15.0},    {"CSPEED", 15.0}, {"AVGCSPEED", 15.0},
                 {"AVGSPEED", 30.0}, {"GSPEED", 30.0}, {"CGSPEED", 30.0}};
    // Each field sees 10 and then 30, with averaging 4 set in between. SPEED, CSPEED and AVGCSPEED
    // show 15, so they go through the window, while AVGSPEED, GSPEED and CGSPEED show the raw 30.
    // The gust is 30 in every case.
    for (const auto& c : cases) {
        auto* panel = make<TfrmSpeedDialDisplay>(c.field, 0, 60);
        feedSpeed("010.00");
        tick(*panel);
        panel->SetAveraging(4);
        feedSpeed("030.00");
        tick(*panel);
        EXPECT_DOUBLE_EQ(panel->Value(), c.shown) << c.field;
        EXPECT_DOUBLE_EQ(panel->Gust(), 30.0) << c.field;
    }
}

TEST_F(SpeedPanel, MarkerChoiceOnlyForSpeedAndCorrectedSpeed) {
    // Only SPEED and CSPEED offer the marker choice. The other dial fields hide both marker
    // buttons and the gust label.
    for (const char* field : {"SPEED", "CSPEED"}) {
        auto* panel = make<TfrmSpeedDialDisplay>(field, 0, 60);
        EXPECT_FALSE(panel->ButtonMarkersGust->isHidden()) << field;
        EXPECT_FALSE(panel->LabelMarkers->isHidden()) << field;
    }
    for (const char* field : {"GPSSPEED", "AVGSPEED", "AVGCSPEED", "GSPEED", "CGSPEED"}) {
        auto* panel = make<TfrmSpeedDialDisplay>(field, 0, 60);
        EXPECT_TRUE(panel->DialShown()) << field;
        EXPECT_TRUE(panel->ButtonMarkersGust->isHidden()) << field;
        EXPECT_TRUE(panel->ButtonMarkersMaxMin->isHidden()) << field;
        EXPECT_TRUE(panel->LabelGust->isHidden()) << field;
    }
}

TEST_F(SpeedPanel, UnitAndMarkerModeAreSavedAndRestored) {
    // CSPEED starts in max/min marker mode. Clicking gust and the kph button writes both choices
    // to settings at once, and a new panel reads them back.
    auto* panel = make<TfrmSpeedDialDisplay>("CSPEED", 0, 60);
    EXPECT_FALSE(panel->ShowGust());
    EXPECT_TRUE(BoldButtonGroup::IsBold(panel->ButtonMarkersMaxMin));
    panel->ButtonMarkersGust->click();
    EXPECT_TRUE(panel->ShowGust());
    EXPECT_TRUE(BoldButtonGroup::IsBold(panel->ButtonMarkersGust));
    EXPECT_FALSE(BoldButtonGroup::IsBold(panel->ButtonMarkersMaxMin));
    panel->unitButtons[3]->click();
    QString units;
    bool gust = false;
    ASSERT_TRUE(settings.GetInternalUnits("CSPEED", units));
    EXPECT_EQ(units, "kph");
    ASSERT_TRUE(settings.GetShowGust("CSPEED", gust));
    EXPECT_TRUE(gust);

    auto* again = make<TfrmSpeedDialDisplay>("CSPEED", 0, 60);
    EXPECT_EQ(again->Unit().unitsText, QStringLiteral("kph"));
    EXPECT_TRUE(again->ShowGust());
    EXPECT_TRUE(BoldButtonGroup::IsBold(again->unitButtons[3]));

    // A settings file read later: its choices apply at once.
    TfrmGuiSettings file;
    // Changes made in the loaded file reach the panel through LoadSettings and are also written
    // back to the live settings.
    ASSERT_TRUE(file.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
    file.SetInternalUnits("CSPEED", "mph");
    file.SetShowGust("CSPEED", false);
    again->LoadSettings(file);
    EXPECT_EQ(again->Unit().unitsText, QStringLiteral("mph"));
    EXPECT_FALSE(again->ShowGust());
    ASSERT_TRUE(settings.GetInternalUnits("CSPEED", units));
    EXPECT_EQ(units, "mph");
}

TEST_F(SpeedPanel, UnknownSavedUnitFallsBackToMetresPerSecond) {
    // An unrecognised saved unit gives m/s with a debug line, and the stored entry is rewritten as
    // m/s.
    settings.SetInternalUnits("SPEED", "furlongs");
    auto* panel = make<TfrmSpeedDialDisplay>("SPEED", 0, 60);
    EXPECT_EQ(panel->Unit().unitsText, QStringLiteral("m/s"));
    EXPECT_TRUE(debugOutput.contains("Default speed units"));
    QString units;
    ASSERT_TRUE(settings.GetInternalUnits("SPEED", units));
    EXPECT_EQ(units, "m/s");
}

TEST_F(SpeedPanel, MarkersOnlyOnceThereIsAValue) {
    auto* panel = make<TfrmSpeedDialDisplay>("SPEED", 0, 60);
    // Silver pixels in the dial picture stand for the markers here. There are none before a line
    // and some after 30 m/s. A unit change followed by a full redraw clears them again.
    const auto hasSilver = [panel] {
        const QImage& picture = panel->CorvelDialWindSpeed->Picture();
        for (int y = 0; y < picture.height(); ++y) {
            for (int x = 0; x < picture.width(); ++x) {
                if (at(picture, x, y) == Silver) return true;
            }
        }
        return false;
    };
    // The keyword is reported but no line has come yet.
    tick(*panel, 3, true);
    EXPECT_FALSE(hasSilver());
    feedSpeed("030.00");
    tick(*panel, 1, true);
    EXPECT_TRUE(hasSilver());
    panel->ChooseUnit(speeddial::SpeedUnits[2]);
    panel->UpdateDisplay(true);
    EXPECT_FALSE(hasSilver());
}

TEST_F(SpeedPanel, StaleReadsTurnTheValueSilverAndTheChartGetsFailedSeconds) {
    // A fresh 12 shows in gray with the needle enabled, and the seconds ring takes 12. Once the
    // lines are cleared, two data-rate periods make every value invalid, so that second is
    // recorded as −999999. After 200 more ticks the text turns silver and the needle is disabled,
    // though the text keeps 12.00.
    auto* panel = make<TfrmSpeedDialDisplay>("SPEED", 0, 60);
    feedSpeed("012.00");
    tick(*panel);
    EXPECT_EQ(panel->LabelWindSpeed->TextColour(), Gray);
    EXPECT_TRUE(panel->CorvelDialWindSpeed->NeedleEnabled());
    panel->AddToHistoricPlot();
    EXPECT_EQ(panel->Plot()->Ring(TfrmHistoricPlot::Seconds).points.back(), 12.0);

    lines.lines.clear();
    store->TimerDataRateTimer();  // no line for a period: every value is invalid
    store->TimerDataRateTimer();
    tick(*panel);
    panel->AddToHistoricPlot();
    EXPECT_EQ(panel->Plot()->Ring(TfrmHistoricPlot::Seconds).points.back(), -999999.0);
    tick(*panel, 200);
    EXPECT_EQ(panel->LabelWindSpeed->TextColour(), Silver);
    EXPECT_FALSE(panel->CorvelDialWindSpeed->NeedleEnabled());
    EXPECT_EQ(panel->LabelWindSpeed->text(), "12.00m/s");
}

TEST_F(SpeedPanel, UnreportedKeywordHidesNeedleAndNumbers) {
    // GPSSPEED gets no value here, so the needle and numbers are hidden while the title stays.
    auto* panel = make<TfrmSpeedDialDisplay>("GPSSPEED", 0, 60);
    tick(*panel);
    EXPECT_FALSE(panel->CorvelDialWindSpeed->NeedleShown());
    EXPECT_TRUE(panel->LabelWindSpeed->isHidden());
    EXPECT_TRUE(panel->LabelWindSpeedMin->isHidden());
    EXPECT_FALSE(panel->LabelWindSpeedTitle->isHidden());
}

TEST_F(SpeedPanel, RangeDialogSetsTheChartRangeInTheShownUnit) {
    // With kph chosen, the range dialog opened by a double-click puts the unit in its title and
    // sets the gauge to 10..90 kph. The chart opened from the value label shares that range and
    // unit and converts m/s values, turning 10 into 36.
    auto* panel = make<TfrmSpeedDialDisplay>("SPEED", 0, 60);
    panel->ChooseUnit(speeddial::SpeedUnits[3]);
    feedSpeed("010.00");
    tick(*panel);
    user().min = "10";
    user().max = "90";
    panel->FormDblClick();
    EXPECT_EQ(user().shownTitle, tr("WIND_SPEED") + " (kph)");
    EXPECT_EQ(panel->GaugeMin(), 10.0);
    EXPECT_EQ(panel->GaugeMax(), 90.0);

    panel->LabelWindSpeedDblClick();
    TfrmHistoricPlot* plot = panel->Plot();
    EXPECT_EQ(plot->Units(), "kph");
    EXPECT_EQ(plot->AxisMin(), 10.0);
    EXPECT_EQ(plot->AxisMax(), 90.0);
    EXPECT_NEAR(plot->Conversion().Apply(10.0), 36.0, 1e-9);
    plot->hide();
}

TEST_F(SpeedPanel, InputPanelIsTextOnlyWithItsName) {
    // An analog input gets no dial, shows its name, is titled Speed and hides the gust controls,
    // but keeps the ft/min unit button.
    auto* panel = make<TfrmSpeedDialDisplay>("AN2", 0, 60);
    EXPECT_FALSE(panel->DialShown());
    EXPECT_FALSE(panel->laInputName->isHidden());
    EXPECT_TRUE(panel->laInputName->text().startsWith("AN2"));
    EXPECT_EQ(panel->LabelWindSpeedTitle->text(), tr("Speed"));
    EXPECT_TRUE(panel->LabelGust->isHidden());
    EXPECT_TRUE(panel->ButtonMarkersGust->isHidden());
    EXPECT_FALSE(panel->unitButtons[4]->isHidden());
}

TEST_F(SpeedPanel, WidthFollowsTheWindowByLayout) {
    // With four panels, one of them a dial, in a 2000-wide box, the dial gets (2000 − 100) × 1.3 /
    // (3 + 1.3) ≈ 574 and the text panel (2000 − 100) / 4 = 475. In a 300-wide box they fall back
    // to 209 and 110.
    auto* dial = make<TfrmSpeedDialDisplay>("SPEED", 0, 60);
    auto* text = make<TfrmSpeedDialDisplay>("V-AXIS", -30, 30);
    EXPECT_EQ(dial->width(), 208) << "built at its design width, which the window adds up";
    EXPECT_EQ(text->width(), 110);
    QWidget scrollBox;
    scrollBox.resize(2000, 400);
    const PanelLayout layout{4, 1, 900};
    dial->Resize(scrollBox, layout);
    text->Resize(scrollBox, layout);
    EXPECT_EQ(dial->width(), static_cast<int>((2000 - 100) * 1.3 / (3 + 1.3)));
    EXPECT_EQ(text->width(), (2000 - 100) / 4);
    scrollBox.resize(300, 400);
    dial->Resize(scrollBox, layout);
    text->Resize(scrollBox, layout);
    EXPECT_EQ(dial->width(), 209);
    EXPECT_EQ(text->width(), 110);
}

}  // namespace
