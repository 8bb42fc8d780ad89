/*
 * Tests the custom-input panel and the two formatting helpers behind its text. FormatForMagnitude
 * picks a format row by the value's magnitude, and ValueTextFor joins a formatted value with its
 * unit. The panel tests build TfrmCustomDisplay on an analog or a digital input through
 * InputPanelTest. They feed data lines, tick, and read back the labels, gauge, scale and stored
 * limits.
 */
#include "display/kit/historicPlot.h"
#include "display/kit/magnitudeFormat.h"
#include "display/panels/customDisplay.h"
#include "inputPanelFixture.h"
#include "widgets/corvelGauge.h"

namespace {

// Rows are taken in order, and the first whose bound is above the magnitude wins. The trailing 0
// row catches the rest. For -3 the magnitude is 3, which is not below 1 but is below 10, so "b".
// The value 10 is not below 10, so it gets "c".
TEST(MagnitudeFormat, FirstBoundTheMagnitudeIsBelowElseTheLast) {
    const MagnitudeFormat rows[] = {{1, "a"}, {10, "b"}, {0, "c"}};
    const std::pair<double, const char*> cases[] = {
        {0.5, "a"}, {-0.5, "a"}, {1, "b"}, {-3, "b"}, {9.99, "b"}, {10, "c"}, {-250, "c"},
    };
    for (const auto& [value, format] : cases) {
        EXPECT_STREQ(FormatForMagnitude(value, rows), format) << value;
    }
}

// Fewer decimals as the value grows: 0.5 gets four, 12.25 two, 250 one. 99.999 is under 100, so it
// takes two decimals and rounds to "100.00". An empty unit leaves the number bare.
TEST(CustomValueLine, DecimalsBySize) {
    const std::tuple<double, const char*, const char*> cases[] = {
        {0.5, "V", "0.5000V"}, {12.25, "V", "12.25V"},   {-3, "V", "-3.000V"},
        {250, "V", "250.0V"},  {99.999, "V", "100.00V"}, {0.5, "", "0.5000"},
    };
    for (const auto& [value, unit, text] : cases) {
        EXPECT_EQ(TfrmCustomDisplay::ValueTextFor(value, unit), text) << value;
    }
}

class CustomPanel : public InputPanelTest {};

// Min and max show "-" until a value arrives. The gauge target 0.1 is 0.5 taken as a fraction of
// the 0..5 range: (0.5 - 0) / (5 - 0).
TEST_F(CustomPanel, AnalogInputInItsOwnUnitText) {
    auto* panel = make<TfrmCustomDisplay>("AN2", 0, 5);
    EXPECT_EQ(panel->objectName(), "frmCustomDisplay");
    for (const char* name : {"LabelCustomTitle", "LabelCustom", "LabelCustomMin", "LabelCustomMax",
                             "CorvelGaugeCustom", "LabelCustom0", "LabelCustom100"}) {
        EXPECT_NE(panel->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(panel->titleLabel->text(), "Custom");
    EXPECT_EQ(panel->laInputName->text(), "AN2: Volts");
    EXPECT_EQ(panel->Gauge()->Colour(), 0xE55C01u);
    EXPECT_EQ(panel->Plot()->Title(), "Custom");
    EXPECT_EQ(scale(*panel), QStringList({"0.0", "1.0", "2.0", "3.0", "4.0", "5.0"}));

    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->minLabel->text(), "Min: -");
    EXPECT_EQ(panel->maxLabel->text(), "Max: -");
    feed(line("12.5", "3", "0.5", "1234.567", "3", "-3"));
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "0.5000V");
    EXPECT_EQ(panel->minLabel->text(), "Min: 0.5V");
    EXPECT_DOUBLE_EQ(panel->Gauge()->Target(), 0.1);
    feed(line("12.5", "3", "250", "1234.567", "3", "-3"));
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "250.0V");  // averaging off: the raw value
    EXPECT_EQ(panel->maxLabel->text(), "Max: 250.0V");
}

// Entered limits of -50..50 replace the range but keep the recorded min. They are stored under
// AN2/CUSTOM, and a panel made later starts from them rather than from the 0..5 it is given. Six
// scale labels split the 100 span into steps of 20.
TEST_F(CustomPanel, RangeIsKeptAsEnteredAndKeepsMinAndMax) {
    auto* panel = make<TfrmCustomDisplay>("AN2", 0, 5);
    feed(line("12.5", "3", "0.5", "1234.567", "3", "-3"));
    tick(*panel);
    user().min = "-50";
    user().max = "50";
    ASSERT_TRUE(panel->EditRange());
    EXPECT_EQ(user().shownTitle, "Custom (V)");
    EXPECT_EQ(scale(*panel), QStringList({"-50", "-30", "-10", "010", "030", "050"}));
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->minLabel->text(), "Min: 0.5V");
    double min = 0;
    double max = 0;
    ASSERT_TRUE(settings.GetAnalogGaugeLimits("AN2", "CUSTOM", min, max));
    EXPECT_EQ(std::make_pair(min, max), std::make_pair(-50.0, 50.0));

    auto* again = make<TfrmCustomDisplay>("AN2", 0, 5);
    EXPECT_DOUBLE_EQ(again->GaugeMin(), -50);
    user().min = "0";
    user().max = "0.5";
    ASSERT_TRUE(again->EditRange());
    // A 0..0.5 range puts two decimals on the scale, where the 0..5 range had one.
    EXPECT_EQ(scale(*again), QStringList({"0.00", "0.10", "0.20", "0.30", "0.40", "0.50"}));
}

// A digital input hides the gauge and every scale label, and shows its value with the CNT unit.
// SaveSettings writes no digital limits for it.
TEST_F(CustomPanel, DigitalInputHasNoGaugeAndNoSettings) {
    auto* panel = make<TfrmCustomDisplay>("DIG2", 0, 0);
    EXPECT_TRUE(panel->GaugeHidden());
    for (QLabel* label : panel->ScaleLabels()) EXPECT_TRUE(label->isHidden());
    feed(line("12.5", "3", "0.5", "1234.567", "3", "-3"));
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "-3.000CNT");
    panel->SaveSettings();
    double min = 0;
    double max = 0;
    EXPECT_FALSE(settings.GetDigitalGaugeLimits("DIG2", "CUSTOM", min, max));
}

}  // namespace
