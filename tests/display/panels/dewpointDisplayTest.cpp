/*
 * Tests the dew-point panel, which has temperature-style unit buttons but its own title, form,
 * gauge colour and settings entry. The fixture connects to a four-field format whose DEWPOINT
 * field is in C. Each test builds the panel over -35..70 and drives it with data lines, unit
 * clicks and settings loads.
 */
#include "display/kit/boldButtonGroup.h"
#include "display/kit/historicPlot.h"
#include "display/kit/panelButton.h"
#include "display/panelFixture.h"
#include "display/panels/dewpointDisplay.h"
#include "display/panels/tempDisplay.h"
#include "widgets/corvelGauge.h"

namespace {

class DewPointPanel : public GaugePanelTest {
protected:
    // The format must be set before make, because make hands the store it creates to the panel.
    void SetUp() override {
        GaugePanelTest::SetUp();
        connectToFormat("NODE,DEWPOINT,STATUS,CHECK", "-, C, -, -");
    }
};

TEST_F(DewPointPanel, StandsAloneWithItsOwnTitleAndForm) {
    auto* panel = make<TfrmDewpointDisplay>("DEWPOINT", -35, 70);
    EXPECT_EQ(panel->objectName(), "frmDewpointDisplay");
    EXPECT_EQ(panel->titleLabel->text(), "Dew point");
    EXPECT_EQ(panel->Plot()->Title(), "Dew point");
    EXPECT_TRUE(panel->laInputName->isHidden());
    EXPECT_EQ(panel->findChild<QWidget*>("LabelDewpoint"), nullptr);
    EXPECT_EQ(panel->UnitButton(0)->size(), QSize(23, 18));
    EXPECT_EQ(panel->Gauge()->Colour(), 0xFF0000u);
}

// A unit click clears min and max. The next tick refills both from the same 8.9 °C reading, now
// shown in kelvin as 282.0K.
TEST_F(DewPointPanel, ExtremesShowNoDataUntilAValueAndAgainAfterAUnitClick) {
    auto* panel = make<TfrmDewpointDisplay>("DEWPOINT", -35, 70);
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->minLabel->text(), "Min: -");
    EXPECT_EQ(panel->maxLabel->text(), "Max: -");
    feed("Q,+008.90,0000,");
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "8.9°C");
    EXPECT_EQ(panel->minLabel->text(), "Min: 8.9°C");
    panel->ButtonTemperatureUnitsKClick();
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->maxLabel->text(), "Max: -");
    tick(*panel);
    EXPECT_EQ(panel->minLabel->text(), "Min: 282.0K");
    EXPECT_EQ(panel->maxLabel->text(), "Max: 282.0K");
}

// Stored limits of 0..5 °C become 32..41 in Fahrenheit, in steps of 9 * 1 / 5 = 1.8. In kelvin the
// scale starts at 273.1, still with one decimal.
TEST_F(DewPointPanel, NarrowSpanKeepsOneDecimalInEveryUnit) {
    ASSERT_TRUE(settings.SetInternalGaugeLimits("DEWPOINT", 0, 5));
    auto* panel = make<TfrmDewpointDisplay>("DEWPOINT", -35, 70);
    EXPECT_EQ(scale(*panel), QStringList({"0.0", "1.0", "2.0", "3.0", "4.0", "5.0"}));
    panel->ButtonTemperatureUnitsFClick();
    EXPECT_EQ(scale(*panel), QStringList({"32.0", "33.8", "35.6", "37.4", "39.2", "41.0"}));
    panel->ButtonTemperatureUnitsKClick();
    EXPECT_EQ(scale(*panel).front(), "273.1");
}

// A unit click writes F under DEWPOINT and leaves TEMP at C. The stored limits keep the -35 the
// panel was made with.
TEST_F(DewPointPanel, KeepsItsOwnEntryApartFromTheTemperaturePanel) {
    auto* panel = make<TfrmDewpointDisplay>("DEWPOINT", -35, 70);
    panel->ButtonTemperatureUnitsFClick();
    QString units;
    ASSERT_TRUE(settings.GetInternalUnits("DEWPOINT", units));
    EXPECT_EQ(units, "F");
    ASSERT_TRUE(settings.GetInternalUnits("TEMP", units));
    EXPECT_EQ(units, "C");
    double min = 0;
    double max = 0;
    ASSERT_TRUE(settings.GetInternalGaugeLimits("DEWPOINT", min, max));
    EXPECT_EQ(min, -35.0);
}

// Loading a settings file with no DEWPOINT limits restores the -35..70 range passed to the panel,
// replacing the stored -10..20.
TEST_F(DewPointPanel, LoadedStoreWithoutLimitsGoesBackToTheRange) {
    ASSERT_TRUE(settings.SetInternalGaugeLimits("DEWPOINT", -10, 20));
    auto* panel = make<TfrmDewpointDisplay>("DEWPOINT", -35, 70);
    EXPECT_EQ(panel->LimitMin(), -10.0);
    TfrmGuiSettings other;
    ASSERT_TRUE(other.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
    panel->LoadSettings(other);
    EXPECT_EQ(panel->LimitMin(), -35.0);
    EXPECT_EQ(panel->LimitMax(), 70.0);
}

}  // namespace
