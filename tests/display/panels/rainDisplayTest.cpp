/*
 * Checks LineTotal, the rain panel's text formats and the panel for each input kind. LineTotal
 * counts a line's value once, however many reads see that line. DIG1 and AN1 panels add up such
 * values, while the PRECIPT sensor panel shows its own newest total. Units, limits and the
 * confirmed reset go through the fixture's settings and message boxes, and tick drives the panel's
 * reads of the lines given by accept or feed.
 */
#include "display/kit/historicPlot.h"
#include "display/kit/lineTotal.h"
#include "display/kit/panelButton.h"
#include "display/panels/rainDisplay.h"
#include "inputPanelFixture.h"
#include "widgets/corvelGauge.h"

namespace {

TEST(LineTotal, AddsEachLinesValueOnceWhateverTheReads) {
    LineTotal total;
    for (int read = 0; read < 4; ++read) total.Add(3, 1);
    for (int read = 0; read < 2; ++read) total.Add(3, 2);
    EXPECT_EQ(total.Total(), 6);
    total.Reset();
    total.Add(3, 2);  // the line already counted stays counted
    EXPECT_EQ(total.Total(), 0);
    total.Add(1.5, 3);
    EXPECT_EQ(total.Total(), 1.5);
}

// Below 1000 the text has three decimals, from 1000 it has two and from 10000 none. 999.9996 still
// takes three decimals and rounds up to 1000.000, and 12345.6 rounds to 12346.
TEST(RainValueLine, RunningTotalFormatsBySize) {
    const std::pair<double, const char*> cases[] = {
        {0.0, "0.000mm"},      {999.5, "999.500mm"},  {999.9996, "1000.000mm"},
        {1000.0, "1000.00mm"}, {1234.5, "1234.50mm"}, {9999.99, "9999.99mm"},
        {12345.6, "12346mm"},  {10000.0, "10000mm"},
    };
    for (const auto& [value, text] : cases) {
        EXPECT_EQ(TfrmRainDisplay::RunningTotalText(value, "mm"), text) << value;
    }
}

// Millimetres keep three decimals at any size, 1234.500 included, while inches get five.
TEST(RainValueLine, SensorTotalByUnitText) {
    EXPECT_EQ(TfrmRainDisplay::PrecipTText(12.5, "mm"), "12.500mm");
    EXPECT_EQ(TfrmRainDisplay::PrecipTText(0.49213, "in"), "0.49213in");
    EXPECT_EQ(TfrmRainDisplay::PrecipTText(1234.5, "mm"), "1234.500mm");
}

class RainPanel : public InputPanelTest {};

// Limits of 0..200 give six scale labels 200 / 5 = 40 apart. The min and max labels stay hidden
// even after a line is read.
TEST_F(RainPanel, FormAsDesigned) {
    auto* panel = make<TfrmRainDisplay>("DIG1", 0, 200);
    EXPECT_EQ(panel->objectName(), "frmRainDisplay");
    for (const char* name : {"LabelRainTitle", "LabelRain", "LabelRainMin", "LabelRainMax",
                             "CorvelGaugeRain", "LabelRain0", "LabelRain100", "laInputName",
                             "ButtonRainUnitsMM", "ButtonRainUnitsIN", "buResetTotalRainfall"}) {
        EXPECT_NE(panel->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(panel->titleLabel->text(), "Total rainfall");
    EXPECT_EQ(panel->laInputName->text(), "DIG1: Count");
    // A digital rain input keeps its gauge.
    EXPECT_FALSE(panel->GaugeHidden());
    EXPECT_TRUE(panel->Gauge()->Initialised());
    EXPECT_EQ(panel->Gauge()->Colour(), 0x000080u);
    EXPECT_EQ(panel->Plot()->Title(), "Total rainfall");
    EXPECT_EQ(scale(*panel), QStringList({"000", "040", "080", "120", "160", "200"}));
    feed(line("12.5", "3.0", "0.5", "1234.567", "3", "-3"));
    tick(*panel, 1, true);
    EXPECT_TRUE(panel->minLabel->isHidden());
    EXPECT_TRUE(panel->maxLabel->isHidden());
}

TEST_F(RainPanel, InputsAddEachLineOnceHoweverManyTicksPass) {
    // Each input reads 3 from these lines. Each accepted line adds once despite 5 or 7 ticks, so
    // the total is 3 + 3 = 6 and the gauge target is 6 / 200 = 0.03. The third line then takes the
    // total to 7.5.
    for (const char* field : {"DIG1", "AN1"}) {
        auto* panel = make<TfrmRainDisplay>(field, 0, 200);
        accept(line("12.5", "3", "0.5", "1234.567", "3", "-3"));
        tick(*panel, 5);
        accept(line("12.5", "3", "0.5", "1234.567", "3", "-3"));
        tick(*panel, 7);
        EXPECT_EQ(panel->Total(), 6) << field;
        EXPECT_EQ(panel->valueLabel->text(), "6.000mm") << field;
        EXPECT_DOUBLE_EQ(panel->Gauge()->Target(), 6.0 / 200) << field;
        // Averaging is not used: a total is never smoothed.
        panel->SetAveraging(10);
        accept(line("12.5", "1.5", "0.5", "1234.567", "1.5", "-3"));
        tick(*panel, 3);
        EXPECT_EQ(panel->valueLabel->text(), "7.500mm") << field;
    }
}

TEST_F(RainPanel, ResetAsksAndOnlyYesZeroesTheTotal) {
    auto* panel = make<TfrmRainDisplay>("DIG1", 0, 200);
    // DIG1 reads the fifth field, so 3 and then 4 make 7.
    accept(line("12.5", "3", "0.5", "1234.567", "3", "-3"));
    tick(*panel, 2);
    accept(line("12.5", "3", "0.5", "1234.567", "4", "-3"));
    tick(*panel, 2);

    // When the box answers No, one Confirm box is shown and 7.000mm stays.
    boxes->answers = {false};
    panel->buResetTotalRainfall->click();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, "Confirm");
    EXPECT_EQ(boxes->shown[0].text, "Do you want to reset total rainfall to zero?");
    tick(*panel, 2);
    EXPECT_EQ(panel->valueLabel->text(), "7.000mm");

    boxes->answers = {true};
    panel->buResetTotalRainfallClick();
    EXPECT_EQ(panel->Total(), 0);
    // The line already counted is not counted again.
    tick(*panel, 3);
    EXPECT_EQ(panel->valueLabel->text(), "0.000mm");
    // Only a new line counts, and its 2 starts the total again.
    accept(line("12.5", "3", "0.5", "1234.567", "2", "-3"));
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "2.000mm");
}

TEST_F(RainPanel, SensorTotalShowsTheNewestValueInTheChosenUnit) {
    // The sensor panel hides its input name, gauge frame, reset button and scale labels.
    auto* panel = make<TfrmRainDisplay>("PRECIPT", 0, 0);
    EXPECT_EQ(panel->titleLabel->text(), "Total precipitation");
    EXPECT_TRUE(panel->laInputName->isHidden());
    EXPECT_TRUE(panel->gaugeRect1->isHidden());
    EXPECT_TRUE(panel->buResetTotalRainfall->isHidden());
    for (QLabel* label : panel->ScaleLabels()) EXPECT_TRUE(label->isHidden());

    feed(line("12.5", "3", "0.5", "1234.567", "3", "-3"));
    tick(*panel, 3);
    EXPECT_EQ(panel->valueLabel->text(), "12.500mm");
    // 12.5 mm / 25.4 = 0.492126 in, shown to five decimals. The later 13.0 mm gives 0.511811.
    panel->ButtonRainUnitsINClick();
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "0.49213in");
    // Nothing is added up: the sensor's own total replaces the last one.
    feed(line("13.0", "3", "0.5", "1234.567", "3", "-3"));
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "0.51181in");

    // Only the unit is kept, under the internal entry.
    QString units;
    EXPECT_TRUE(settings.GetInternalUnits("PRECIPT", units));
    EXPECT_EQ(units, "in");
    double min = -1;
    double max = -1;
    EXPECT_FALSE(settings.GetInternalGaugeLimits("PRECIPT", min, max));
}

TEST_F(RainPanel, UnitsKeepTheTotalAndTheLimitsInMillimetres) {
    // AN1 reads the second field, 25.4 mm, which shows as 1.000in. The 0..200 mm scale steps by 40
    // / 25.4 ≈ 1.575 in and is shown to one decimal, while the stored maximum stays 200.
    auto* panel = make<TfrmRainDisplay>("AN1", 0, 200);
    accept(line("12.5", "25.4", "0.5", "1234.567", "3", "-3"));
    tick(*panel, 2);
    panel->UnitButton(1)->click();
    EXPECT_TRUE(BoldButtonGroup::IsBold(panel->UnitButton(1)));
    EXPECT_FALSE(BoldButtonGroup::IsBold(panel->UnitButton(0)));
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "1.000in");
    EXPECT_EQ(scale(*panel), QStringList({"0.0", "1.6", "3.1", "4.7", "6.3", "7.9"}));
    EXPECT_EQ(storedUnits("AN1", "RAIN"), "in");
    double min = -1;
    double max = -1;
    ASSERT_TRUE(settings.GetAnalogGaugeLimits("AN1", "RAIN", min, max));
    EXPECT_DOUBLE_EQ(max, 200);

    // A range entered in inches is kept in millimetres.
    user().min = "0";
    user().max = "2";
    ASSERT_TRUE(panel->EditRange());
    // The entered 2 in is kept as 2 × 25.4 = 50.8 mm, and the total is left as it was.
    EXPECT_NEAR(panel->LimitMax(), 50.8, 1e-9);
    ASSERT_TRUE(settings.GetAnalogGaugeLimits("AN1", "RAIN", min, max));
    EXPECT_NEAR(max, 50.8, 1e-9);
    EXPECT_EQ(panel->Total(), 25.4);
}

TEST_F(RainPanel, SavedSettingsByMode) {
    ASSERT_TRUE(settings.SetDigitalUnits("DIG1", "RAIN", "inches"));
    ASSERT_TRUE(settings.SetDigitalGaugeLimits("DIG1", "RAIN", 0, 50));
    // The stored text "inches" is not a recognised unit. The digital limits 0..50 replace the 200
    // passed to make, and the unit entry is rewritten as mm.
    auto* panel = make<TfrmRainDisplay>("DIG1", 0, 200);
    // An unknown unit text is millimetres, with a debug line; the digital
    // input's own limits are read.
    EXPECT_TRUE(debugOutput.contains("Default rain units"));
    EXPECT_EQ(panel->UnitSymbol(), "mm");
    EXPECT_DOUBLE_EQ(panel->GaugeMax(), 50);
    EXPECT_EQ(storedUnits("DIG1", "RAIN", true), "mm");
}

}  // namespace
