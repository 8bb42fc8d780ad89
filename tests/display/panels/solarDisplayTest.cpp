/*
 * Checks the solar panel for its three sources: the SOLARRAD station field, the analog input AN2
 * and the digital input DIG2. Only AN2 gets a gauge and scale labels. Values show as whole watts
 * per square metre, and the extremes and historic chart follow the fed lines. Limits are saved
 * only for SOLARRAD and AN2. Each test first connects the fixture to a station with inputs.
 */
#include <QPushButton>

#include "display/kit/historicPlot.h"
#include "display/panelFactory.h"
#include "display/panelFixture.h"
#include "display/panels/solarDisplay.h"
#include "stationProfile.h"
#include "widgets/corvelGauge.h"

namespace {

// A second station line. The tests expect 700W/m² from it, where StationLine gives 813.
const QByteArray SecondLine =
    "Q,1013.26,1015.40,1016.10,0998.70,0950.0,0960.0,0700.4,1120.0,0650.0,002.500,0000,";

class SolarPanel : public GaugePanelTest {
protected:
    void SetUp() override {
        GaugePanelTest::SetUp();
        connectTo(stationWithInputs());
    }
    // Also asserts that the scale labels are visible exactly when the gauge widget is. The gauge
    // counts as shown only when neither the panel's flag nor the widget hides it.
    static bool gaugeShown(const TfrmSolarDisplay& panel) {
        bool scaleShown = false;
        for (QLabel* label : panel.ScaleLabels()) scaleShown = scaleShown || !label->isHidden();
        EXPECT_EQ(scaleShown, !panel.Gauge()->isHidden());
        return !panel.GaugeHidden() && !panel.Gauge()->isHidden();
    }
};

TEST_F(SolarPanel, GaugeOnlyForAnAnalogInput) {
    struct Case {
        const char* field;
        double min;
        double max;
        const char* title;
        const char* input;
        bool gauge;
    };
    // An empty input text stands for a hidden name label, as for SOLARRAD. No source puts push
    // buttons in Panel1.
    for (const Case& c : {Case{"SOLARRAD", 0, 0, "Solar radiation", "", false},
                          Case{"AN2", 0, 1400, "Solar", "AN2: SUN", true},
                          Case{"DIG2", 0, 0, "Solar", "DIG2: SUND", false}}) {
        auto* panel = make<TfrmSolarDisplay>(c.field, c.min, c.max);
        EXPECT_EQ(panel->objectName(), "frmSolarDisplay");
        EXPECT_EQ(panel->titleLabel->text(), c.title) << c.field;
        EXPECT_EQ(panel->laInputName->isHidden() ? QString() : panel->laInputName->text(), c.input);
        EXPECT_EQ(gaugeShown(*panel), c.gauge) << c.field;
        EXPECT_EQ(panel->Plot()->Title(), c.title);
        EXPECT_TRUE(panel->Panel1->findChildren<QPushButton*>().isEmpty());
    }
}

TEST_F(SolarPanel, AnalogInputScaleAndColours) {
    auto* panel = make<TfrmSolarDisplay>("AN2", 0, 1400);
    // The 0..1400 scale steps by 280, and a 700 reading sets the gauge target to 700 / 1400 = 0.5.
    EXPECT_EQ(scale(*panel), QStringList({"000", "280", "560", "840", "1120", "1400"}));
    EXPECT_EQ(panel->Gauge()->Colour(), 0xD4A502u);
    feed(StationLine);
    tick(*panel, 1, true);
    EXPECT_EQ(panel->valueLabel->text(), "700W/m²");
    EXPECT_DOUBLE_EQ(panel->Gauge()->Target(), 0.5);
    EXPECT_TRUE(panel->Gauge()->LevelEnabled());
}

TEST_F(SolarPanel, WholeWattsAndNoDataForm) {
    auto* panel = make<TfrmSolarDisplay>("SOLARRAD", 0, 0);
    // Before any line both extremes show a dash. After that, 813 and then 700 make the minimum 700
    // and the maximum 813.
    panel->UpdateDisplay(true);
    EXPECT_EQ(panel->minLabel->text(), "Min: -");
    EXPECT_EQ(panel->maxLabel->text(), "Max: -");
    feed(StationLine);
    tick(*panel, 1, true);
    EXPECT_EQ(panel->valueLabel->text(), "813W/m²");
    EXPECT_EQ(panel->minLabel->text(), "Min: 813W/m²");
    feed(SecondLine);
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "700W/m²");
    EXPECT_EQ(panel->minLabel->text(), "Min: 700W/m²");
    EXPECT_EQ(panel->maxLabel->text(), "Max: 813W/m²");
}

TEST_F(SolarPanel, SolarRadiationChartScalesItselfOverRealPoints) {
    // The chart gets three seconds: about 812.6, one without a valid value after the data-rate
    // timer, then 700.4. The automatic axis brackets only the two real points, so the invalid
    // second does not stretch it.
    auto* panel = make<TfrmSolarDisplay>("SOLARRAD", 0, 0);
    feed(StationLine);
    tick(*panel);
    panel->AddToHistoricPlot();
    store->TimerDataRateTimer();  // a second without a valid value
    tick(*panel);
    panel->AddToHistoricPlot();
    feed(SecondLine);
    tick(*panel);
    panel->AddToHistoricPlot();
    panel->LabelSolarDblClick();
    const TfrmHistoricPlot& plot = *panel->Plot();
    EXPECT_EQ(plot.windowTitle(), "Solar radiation (W/m²)");
    EXPECT_EQ(plot.Conversion().fromFactor, 1.0);
    EXPECT_TRUE(plot.AxisAutomatic());
    EXPECT_GT(plot.AxisMin(), 600.0);
    EXPECT_LT(plot.AxisMin(), 700.4);
    EXPECT_GT(plot.AxisMax(), 812.6);
    EXPECT_LT(plot.AxisMax(), 900.0);
    panel->Plot()->hide();
}

TEST_F(SolarPanel, LimitsKeptForSolarRadiationAndTheAnalogInputOnly) {
    // Stored internal limits of 0..1200 replace the zero range and turn off the chart's automatic
    // axis.
    ASSERT_TRUE(settings.SetInternalGaugeLimits("SOLARRAD", 0, 1200));
    auto* internal = make<TfrmSolarDisplay>("SOLARRAD", 0, 0);
    EXPECT_EQ(internal->GaugeMax(), 1200.0);
    internal->LabelSolarDblClick();
    EXPECT_FALSE(internal->Plot()->AxisAutomatic());
    internal->Plot()->hide();

    auto* analog = make<TfrmSolarDisplay>("AN2", 0, 1400);
    feed(StationLine);
    tick(*analog);
    // Editing AN2 to 100..1100 gives scale steps of 200 and saves the limits under the input's
    // SOLAR entry. The extremes are then no longer untouched.
    user().min = "100";
    user().max = "1100";
    ASSERT_TRUE(analog->EditRange());
    EXPECT_EQ(user().shownTitle, "Solar (W/m²)");
    EXPECT_EQ(scale(*analog), QStringList({"100", "300", "500", "700", "900", "1100"}));
    EXPECT_FALSE(analog->Extremes().Untouched());
    double min = 0;
    double max = 0;
    ASSERT_TRUE(settings.GetAnalogGaugeLimits("AN2", "SOLAR", min, max));
    EXPECT_EQ(min, 100.0);
    EXPECT_EQ(max, 1100.0);

    auto* digital = make<TfrmSolarDisplay>("DIG2", 0, 0);
    // For the digital input, saving writes no gauge limits.
    digital->SaveSettings();
    EXPECT_FALSE(settings.GetDigitalGaugeLimits("DIG2", "SOLAR", min, max));
}

TEST_F(SolarPanel, WidthAtLeastItsNominalWidth) {
    // At 600 wide the panel keeps its nominal 170. At 1800, twice the layout's 900, it becomes
    // 340, twice 170.
    auto* panel = make<TfrmSolarDisplay>("SOLARRAD", 0, 0);
    QWidget scrollBox;
    scrollBox.resize(600, 485);
    panel->Resize(scrollBox, PanelLayout{3, 0, 900});
    EXPECT_EQ(panel->width(), 170);
    scrollBox.resize(1800, 485);
    panel->Resize(scrollBox, PanelLayout{3, 0, 900});
    EXPECT_EQ(panel->width(), 340);
}

TEST_F(SolarPanel, FactoryMakesTheSolarPanel) {
    // The factory returns one object as both the widget and the display interface.
    const CreatedPanel created =
        CreatePanel(PanelKind::Solar, &window, &config, store.get(), "AN2", 0, 1400);
    auto* panel = qobject_cast<TfrmSolarDisplay*>(created.widget);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(static_cast<VDisplay*>(panel), created.display);
}

}  // namespace
