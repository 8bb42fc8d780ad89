/*
 * Tests the humidity panel against a sensor whose report carries RH, AH and AIRDENS, plus humidity
 * on analog input AN1 and digital input DIG1. The HumidityPanel fixture connects that sensor
 * before each test. Each test makes a panel for one field, feeds a data line, ticks the panel and
 * checks its title, value text, scale labels, range editing and stored settings.
 */
#include <QPushButton>

#include "display/kit/historicPlot.h"
#include "display/panelFixture.h"
#include "display/panels/humidDisplay.h"
#include "widgets/corvelGauge.h"

namespace {

const QByteArray PresetLine = "Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,";

// A sensor with humidity on an analog and a digital input.
SensorProfile humidityInputs() {
    // AN1's range of 10..90 is what AnalogInputUsesItsRangeWhenNothingIsStored expects as the
    // gauge minimum and the saved maximum.
    SensorProfile profile = SensorProfiles::substitutedInputs();
    profile.answers["REPORT"] = {"REPORT = NODE,RH,AH,AIRDENS,HUMA,SOILT,HUMD,STATUS,CHECK"};
    profile.answers["UNITS"] = {"UNITS = -, %, G/M3, KG/M3, %, C, %, -, -"};
    profile.answers["SUBST"] = {"SUBST AN1 = HumA", "SUBST AN2 = SoilT", "SUBST DIG1 = HumD"};
    profile.answers["SENSTYPE"] = {"SENSTYPE AN1 = RH", "SENSTYPE AN2 = TEMP",
                                   "SENSTYPE DIG1 = RH"};
    profile.answers["ANIP"] = {"ANIP AN1 = 0-5V, HIGH = 90, LOW = 10",
                               "ANIP AN2 = 0-5V, HIGH = 40, LOW = -10"};
    profile.answers["DIGCOUNT"] = {"DIGCOUNT DIG1 = 1"};
    return profile;
}

class HumidityPanel : public GaugePanelTest {
protected:
    void SetUp() override {
        GaugePanelTest::SetUp();
        connectTo(humidityInputs());
    }
};

// The fed line follows the REPORT order after NODE: RH 45.0, AH 12.34, AIRDENS 1.2250, HUMA 50.0,
// SOILT 18.50 and HUMD 7. So AH shows one decimal as "12.3g/m3", and the 0..2 air-density scale
// steps by 0.4 with one decimal.
TEST_F(HumidityPanel, EachFieldHasItsTitleUnitAndRange) {
    struct Case {
        const char* field;
        double min;
        double max;
        const char* title;
        const char* value;
        QStringList scale;
    };
    feed("Q,045.0,012.34,1.2250,050.0,+018.50,7,0000,");
    for (const Case& c :
         {Case{"RH", 0, 100, "Humidity", "45.0%", {"000", "020", "040", "060", "080", "100"}},
          Case{"AH",
               0,
               100,
               "Absolute humidity",
               "12.3g/m3",
               {"000", "020", "040", "060", "080", "100"}},
          Case{"AIRDENS",
               0,
               2,
               "Air density",
               "1.2Kg/m3",
               {"0.0", "0.4", "0.8", "1.2", "1.6", "2.0"}}}) {
        auto* panel = make<TfrmHumidDisplay>(c.field, c.min, c.max);
        EXPECT_EQ(panel->titleLabel->text(), c.title) << c.field;
        EXPECT_EQ(scale(*panel), c.scale) << c.field;
        tick(*panel);
        EXPECT_EQ(panel->valueLabel->text(), c.value) << c.field;
        // The same gauge colour is expected for every field.
        EXPECT_EQ(panel->Gauge()->Colour(), 0x008000u);
    }
}

// With no unit buttons, nothing is converted: the plot factor stays 1 and the axis maximum equals
// the 0..100 range. After a single tick, Min equals the value.
TEST_F(HumidityPanel, HasNoUnitButtonsAndConvertsNothing) {
    auto* panel = make<TfrmHumidDisplay>("RH", 0, 100);
    EXPECT_TRUE(panel->Panel1->findChildren<QPushButton*>().isEmpty());
    feed("Q,045.0,012.34,1.2250,050.0,+018.50,7,0000,");
    tick(*panel);
    EXPECT_EQ(panel->minLabel->text(), "Min: 45.0%");
    panel->ShowHistory();
    EXPECT_EQ(panel->Plot()->windowTitle(), "Humidity (%)");
    EXPECT_EQ(panel->Plot()->Conversion().fromFactor, 1.0);
    EXPECT_EQ(panel->Plot()->AxisMax(), 100.0);
    // Hides the chart so it does not stay open past this test.
    panel->Plot()->hide();
}

TEST_F(HumidityPanel, RoundedScaleAndRangeChangeThatKeepsTheExtremes) {
    // Stored limits override the 0..100 passed to make. The labels are rounded: steps of
    // (20.5-0.5)/5 = 4 give 0.5, 4.5 ... 20.5, shown as 001, 005 ... 021.
    ASSERT_TRUE(settings.SetInternalGaugeLimits("RH", 0.5, 20.5));
    auto* panel = make<TfrmHumidDisplay>("RH", 0, 100);
    EXPECT_EQ(scale(*panel), QStringList({"001", "005", "009", "013", "017", "021"}));
    feed("Q,045.0,012.34,1.2250,050.0,+018.50,7,0000,");
    tick(*panel);
    // These are the answers the range dialog receives. 10..60 gives steps of 10, the new limits
    // are written back, and the extremes already gathered are kept.
    user().min = "10";
    user().max = "60";
    ASSERT_TRUE(panel->EditRange());
    EXPECT_EQ(user().shownTitle, "Humidity (%)");
    EXPECT_EQ(scale(*panel), QStringList({"010", "020", "030", "040", "050", "060"}));
    EXPECT_FALSE(panel->Extremes().Untouched());
    double min = 0;
    double max = 0;
    ASSERT_TRUE(settings.GetInternalGaugeLimits("RH", min, max));
    EXPECT_EQ(min, 10.0);
    EXPECT_EQ(max, 60.0);
}

// With no stored limits, AN1 takes the 10..90 passed in. It shows the HUMA column (50.0), and
// SaveSettings writes its limits under the analog entry for AN1 and RH.
TEST_F(HumidityPanel, AnalogInputUsesItsRangeWhenNothingIsStored) {
    auto* panel = make<TfrmHumidDisplay>("AN1", 10, 90);
    EXPECT_EQ(panel->titleLabel->text(), "Humidity");
    EXPECT_EQ(panel->laInputName->text(), "AN1: HumA");
    EXPECT_EQ(panel->GaugeMin(), 10.0);
    feed("Q,045.0,012.34,1.2250,050.0,+018.50,7,0000,");
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "50.0%");
    panel->SaveSettings();
    double min = 0;
    double max = 0;
    EXPECT_TRUE(settings.GetAnalogGaugeLimits("AN1", "RH", min, max));
    EXPECT_EQ(max, 90.0);
}

// DIG1 hides its gauge and scale and shows the HUMD column (7 → "7.0%"). Saving writes no digital
// limits, and no box is shown.
TEST_F(HumidityPanel, DigitalInputShowsNoGaugeAndKeepsNoSettings) {
    auto* panel = make<TfrmHumidDisplay>("DIG1", 0, 0);
    EXPECT_TRUE(panel->GaugeHidden());
    EXPECT_TRUE(panel->Gauge()->isHidden());
    for (QLabel* label : panel->ScaleLabels()) EXPECT_TRUE(label->isHidden());
    feed("Q,045.0,012.34,1.2250,050.0,+018.50,7,0000,");
    tick(*panel, 1, true);
    EXPECT_EQ(panel->valueLabel->text(), "7.0%");
    panel->SaveSettings();
    double min = 0;
    double max = 0;
    EXPECT_FALSE(settings.GetDigitalGaugeLimits("DIG1", "RH", min, max));
    EXPECT_TRUE(boxes->shown.empty());
}

}  // namespace
