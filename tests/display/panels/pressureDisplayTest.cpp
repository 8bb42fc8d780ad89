/*
 * Tests the pressure unit table on its own and then the pressure panel built on it. The table
 * tests check each unit's value and Min/Max line formats and scale rules, which saved unit texts
 * PressureUnitChoice matches, and how PressureFieldFor maps a field to its title and settings
 * keyword. The PressurePanel fixture connects the station profile. Its tests show that the reading
 * follows the chosen unit while gauge limits stay stored in hPa. They also cover the separate
 * sea-level and station fields, the analog and digital inputs, the history chart, resizing and the
 * factory.
 */
#include <QPushButton>

#include "display/kit/historicPlot.h"
#include "display/kit/panelButton.h"
#include "display/kit/panelText.h"
#include "display/panelFactory.h"
#include "display/panelFixture.h"
#include "display/panels/pressureDisplay.h"
#include "display/panels/pressureUnits.h"
#include "stationProfile.h"
#include "widgets/corvelGauge.h"

namespace {

// These rows index both PressureUnits and the unit buttons, and each unit's position equals its
// row.
constexpr int HPa = 0;
constexpr int Mbar = 1;
constexpr int MmHg = 2;
constexpr int InHg = 3;
constexpr int Bar = 4;

// The unit table as data: formats and scale rules, without a panel.
TEST(PressureUnitTable, ValueAndScaleFormatsPerUnit) {
    const std::vector<GaugeUnit> units = PressureUnits();
    ASSERT_EQ(units.size(), 5u);
    struct Case {
        int row;
        double value;
        const char* line;
        const char* minLine;
    };
    // Decimals grow as the unit grows: hPa and mbar use one, mmHg two, inHg three and BAR four, so
    // 1.01326 → "1.0133BAR". The line format is the value format with a leading space.
    for (const Case& c : {Case{HPa, 1013.26, "1013.3hPa", " 1013.3hPa"},
                          Case{Mbar, 1013.26, "1013.3mbar", " 1013.3mbar"},
                          Case{MmHg, 760.0012, "760.00mmHg", " 760.00mmHg"},
                          Case{InHg, 29.92126, "29.921inHg", " 29.921inHg"},
                          Case{Bar, 1.01326, "1.0133BAR", " 1.0133BAR"}}) {
        const GaugeUnit& unit = units[static_cast<std::size_t>(c.row)];
        EXPECT_EQ(unit.position, c.row);
        // For every unit the symbol and the units text are the same string.
        EXPECT_STREQ(unit.unitSymbol, unit.unitsText);
        EXPECT_EQ(FormatNumberUnit(unit.valueFormat, c.value, unit.unitSymbol), c.line);
        EXPECT_EQ(FormatNumberUnit(unit.lineFormat, c.value, unit.unitSymbol), c.minLine);
    }
    const auto scale = [&](int row, double min, double max) {
        const auto texts = ScaleTexts(min, max, units[static_cast<std::size_t>(row)].scale);
        return QStringList(texts.begin(), texts.end());
    };
    // A 600..1100 span steps by 100 with no decimals, while 1010..1015 steps by 1 and gets one
    // decimal. inHg labels are zero-padded to three digits, and BAR always shows three decimals.
    EXPECT_EQ(scale(HPa, 600, 1100), QStringList({"600", "700", "800", "900", "1000", "1100"}));
    EXPECT_EQ(scale(HPa, 1010, 1015),
              QStringList({"1010.0", "1011.0", "1012.0", "1013.0", "1014.0", "1015.0"}));
    EXPECT_EQ(scale(InHg, 5, 30), QStringList({"005", "010", "015", "020", "025", "030"}));
    EXPECT_EQ(scale(Bar, 0.6, 1.1),
              QStringList({"0.600", "0.700", "0.800", "0.900", "1.000", "1.100"}));
    EXPECT_EQ(scale(Bar, 0, 20),
              QStringList({"0.000", "4.000", "8.000", "12.000", "16.000", "20.000"}));
}

TEST(PressureUnitTable, OnlyTheOtherFourTextsAreCompared) {
    const GaugeUnitChoice choice = PressureUnitChoice();
    // hPa is not among the compared texts, so it is reached only as the fallback, which logs the
    // debug text.
    EXPECT_EQ(choice.compared, std::vector<int>({Mbar, MmHg, InHg, Bar}));
    EXPECT_EQ(choice.fallback, HPa);
    EXPECT_STREQ(choice.debugText, "Default pressure units");
}

TEST(PressureUnitTable, FieldsAndTheirEntries) {
    // PASL and PQNH share the sea-level title, but PQNH keeps its own keyword, so its settings
    // stay apart.
    EXPECT_STREQ(PressureFieldFor("PASL").titleKey, "PRESS_AT_SEA_LEVEL");
    EXPECT_STREQ(PressureFieldFor("PQNH").titleKey, "PRESS_AT_SEA_LEVEL");
    EXPECT_STREQ(PressureFieldFor("PQNH").keyword, "PQNH");
    EXPECT_STREQ(PressureFieldFor("PSTN").titleKey, "PRESS_AT_STATION");
    // Anything else is PRESS in every column.
    EXPECT_STREQ(PressureFieldFor("pasl").keyword, "PRESS");
    EXPECT_EQ(PressureFieldFor("NODE").field, ReportField::Press);
}

class PressurePanel : public GaugePanelTest {
protected:
    void SetUp() override {
        GaugePanelTest::SetUp();
        connectTo(stationWithInputs());
    }
    std::pair<double, double> storedLimits(const char* key) {
        double min = 0;
        double max = 0;
        // EXPECT_TRUE makes a missing entry fail the test while still returning zeros.
        EXPECT_TRUE(settings.GetInternalGaugeLimits(QString::fromLatin1(key), min, max));
        return {min, max};
    }
    QString storedUnits(const char* key) {
        QString units;
        settings.GetInternalUnits(QString::fromLatin1(key), units);
        return units;
    }
};

TEST_F(PressurePanel, FormAsDesigned) {
    auto* panel = make<TfrmPressureDisplay>("PRESS", 600, 1100);
    EXPECT_EQ(panel->objectName(), "frmPressureDisplay");
    for (const char* name :
         {"LabelPressureTitle", "LabelPressure", "LabelPressureMin", "LabelPressureMax",
          "laInputName", "gaugeRect1", "CorvelGaugePressure", "LabelPress0", "LabelPress100",
          "ButtonPressureUnitsHPa", "ButtonPressureUnitsMB", "ButtonPressureUnitsMMHG",
          "ButtonPressureUnitsINHG", "ButtonPressureUnitsBAR"}) {
        EXPECT_NE(panel->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(panel->titleLabel->text(), "Pressure");
    EXPECT_EQ(panel->width(), 118);
    EXPECT_EQ(panel->UnitButton(Mbar)->text(), "mbar");
    EXPECT_EQ(panel->UnitButton(Bar)->size(), QSize(48, 18));
    // Three rows: hPa and mbar, mmHg and inHg, BAR.
    EXPECT_EQ(panel->UnitButton(HPa)->y(), panel->UnitButton(Mbar)->y());
    EXPECT_LT(panel->UnitButton(Mbar)->y(), panel->UnitButton(MmHg)->y());
    EXPECT_LT(panel->UnitButton(InHg)->y(), panel->UnitButton(Bar)->y());
    EXPECT_EQ(panel->Gauge()->Colour(), 0x0000FFu);
    EXPECT_EQ(panel->Plot()->Title(), "Pressure");
    EXPECT_EQ(scale(*panel), QStringList({"600", "700", "800", "900", "1000", "1100"}));
}

TEST_F(PressurePanel, ValueInHectopascalAndInBar) {
    auto* panel = make<TfrmPressureDisplay>("PRESS", 600, 1100);
    // Before any data, both Min and Max show "-".
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->minLabel->text(), "Min: -");
    EXPECT_EQ(panel->maxLabel->text(), "Max: -");
    feed(StationLine);
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "1013.3hPa");
    EXPECT_EQ(panel->minLabel->text(), "Min: 1013.3hPa");
    // The gauge target is the fraction of the hPa range: (1013.26 - 600) / 500 ≈ 0.8265.
    EXPECT_DOUBLE_EQ(panel->Gauge()->Target(), (1013.26 - 600) / 500);

    // Switching to BAR clears Min and Max and rescales the labels by 0.001. The needle target is
    // unchanged because the range stays in hPa.
    panel->ButtonPressureUnitsBARClick();
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->minLabel->text(), "Min: -");
    EXPECT_EQ(panel->maxLabel->text(), "Max: -");
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "1.0133BAR");
    EXPECT_EQ(panel->maxLabel->text(), "Max: 1.0133BAR");
    EXPECT_EQ(scale(*panel), QStringList({"0.600", "0.700", "0.800", "0.900", "1.000", "1.100"}));
    EXPECT_DOUBLE_EQ(panel->Gauge()->Target(), (1013.26 - 600) / 500);

    panel->ButtonPressureUnitsMMHGClick();
    tick(*panel);
    // 1013.26 hPa is about 760.007 mmHg, shown with two decimals, and about 29.9215 inHg, shown
    // with three.
    EXPECT_EQ(panel->valueLabel->text(), "760.01mmHg");
    panel->ButtonPressureUnitsINHGClick();
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "29.922inHg");
}

TEST_F(PressurePanel, UnitRoundTripLeavesTheSavedLimitsInHectopascal) {
    // Limits are stored in hPa.
    ASSERT_TRUE(settings.SetInternalGaugeLimits("PRESS", 950.5, 1049.25));
    auto* panel = make<TfrmPressureDisplay>("PRESS", 600, 1100);
    panel->ButtonPressureUnitsBARClick();
    EXPECT_EQ(storedUnits("PRESS"), "BAR");
    EXPECT_EQ(storedLimits("PRESS"), std::make_pair(950.5, 1049.25));
    // Switching to BAR shows the gauge minimum as 0.9505 but leaves the stored 950.5..1049.25 as
    // they were. Switching back therefore restores the exact hPa values with no rounding drift.
    EXPECT_DOUBLE_EQ(panel->GaugeMin(), 0.9505);
    panel->ButtonPressureUnitsHPaClick();
    EXPECT_EQ(panel->LimitMin(), 950.5);
    EXPECT_EQ(panel->LimitMax(), 1049.25);
    EXPECT_EQ(panel->GaugeMin(), 950.5);
    EXPECT_EQ(storedUnits("PRESS"), "hPa");
    EXPECT_EQ(storedLimits("PRESS"), std::make_pair(950.5, 1049.25));
}

TEST_F(PressurePanel, SavedUnitTextsAreComparedExactly) {
    struct Case {
        const char* saved;
        int row;
        bool debugLine;
    };
    // Matching is exact and case-sensitive. "MBAR" and "bar" fall back to hPa, and so does "hPa"
    // itself, because only the other four texts are compared; each fallback logs the debug line.
    for (const Case& c :
         {Case{"mbar", Mbar, false}, Case{"mmHg", MmHg, false}, Case{"inHg", InHg, false},
          Case{"BAR", Bar, false}, Case{"MBAR", HPa, true}, Case{"bar", HPa, true},
          Case{"hPa", HPa, true}}) {
        SystemDebugCapture debug;
        ASSERT_TRUE(settings.SetInternalUnits("PSTN", c.saved));
        auto* panel = make<TfrmPressureDisplay>("PSTN", 600, 1100);
        EXPECT_TRUE(BoldButtonGroup::IsBold(panel->UnitButton(c.row))) << c.saved;
        EXPECT_EQ(panel->UnitsText(), PressureUnits()[static_cast<std::size_t>(c.row)].unitsText);
        EXPECT_EQ(debug.contains("Default pressure units"), c.debugLine) << c.saved;
    }
}

TEST_F(PressurePanel, SeaLevelFieldsShareATitleButNotTheirSettings) {
    auto* pasl = make<TfrmPressureDisplay>("PASL", 600, 1100);
    auto* pqnh = make<TfrmPressureDisplay>("PQNH", 600, 1100);
    auto* pstn = make<TfrmPressureDisplay>("PSTN", 600, 1100);
    EXPECT_EQ(pasl->titleLabel->text(), "Pressure at sea level");
    EXPECT_EQ(pqnh->titleLabel->text(), "Pressure at sea level");
    EXPECT_EQ(pstn->titleLabel->text(), "Pressure at station");
    // Setting the unit on PQNH writes only PQNH's entry, so PASL keeps hPa. Each field then reads
    // its own column of StationLine, and PQNH's 1016.10 hPa shows as about 30.005 inHg.
    pqnh->ButtonPressureUnitsINHGClick();
    EXPECT_EQ(storedUnits("PQNH"), "inHg");
    EXPECT_EQ(storedUnits("PASL"), "hPa");
    feed(StationLine);
    tick(*pasl);
    tick(*pqnh);
    tick(*pstn);
    EXPECT_EQ(pasl->valueLabel->text(), "1015.4hPa");
    EXPECT_EQ(pqnh->valueLabel->text(), "30.005inHg");
    EXPECT_EQ(pstn->valueLabel->text(), "998.7hPa");
    // A long title stays on the panel's own width.
    EXPECT_EQ(pasl->width(), 118);
}

TEST_F(PressurePanel, RangeEnteredInBarIsKeptInHectopascal) {
    auto* panel = make<TfrmPressureDisplay>("PRESS", 600, 1100);
    feed(StationLine);
    tick(*panel);
    panel->ButtonPressureUnitsBARClick();
    tick(*panel);
    // The range is typed in BAR and multiplied back to hPa: 0.9..1.05 becomes 900..1050, which is
    // what is kept and stored. The BAR labels then step by (1.05 - 0.9) / 5 = 0.03.
    user().min = "0.9";
    user().max = "1.05";
    ASSERT_TRUE(panel->EditRange());
    EXPECT_EQ(user().shownTitle, "Pressure (BAR)");
    EXPECT_DOUBLE_EQ(panel->LimitMin(), 900.0);
    EXPECT_DOUBLE_EQ(panel->LimitMax(), 1050.0);
    const auto [min, max] = storedLimits("PRESS");
    EXPECT_DOUBLE_EQ(min, 900.0);
    EXPECT_DOUBLE_EQ(max, 1050.0);
    EXPECT_EQ(scale(*panel), QStringList({"0.900", "0.930", "0.960", "0.990", "1.020", "1.050"}));
    EXPECT_TRUE(panel->Extremes().Untouched());
    EXPECT_EQ(panel->UnitsText(), "BAR");
}

TEST_F(PressurePanel, AnalogInputTakesItsRangeAndItsOwnEntry) {
    // AN1 takes the 800..1100 range passed in and is titled by its substituted name. It shows its
    // own column (950.0).
    auto* panel = make<TfrmPressureDisplay>("AN1", 800, 1100);
    EXPECT_EQ(panel->titleLabel->text(), "Pressure");
    EXPECT_EQ(panel->laInputName->text(), "AN1: BARO");
    EXPECT_FALSE(panel->GaugeHidden());
    EXPECT_EQ(panel->GaugeMin(), 800.0);
    feed(StationLine);
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "950.0hPa");
    // Changing the unit writes both the unit and the current limits under the analog entry for AN1
    // and PRESS.
    panel->ButtonPressureUnitsMBClick();
    QString units;
    EXPECT_TRUE(settings.GetAnalogUnits("AN1", "PRESS", units));
    EXPECT_EQ(units, "mbar");
    double min = 0;
    double max = 0;
    EXPECT_TRUE(settings.GetAnalogGaugeLimits("AN1", "PRESS", min, max));
    EXPECT_EQ(min, 800.0);
    EXPECT_EQ(max, 1100.0);
}

TEST_F(PressurePanel, DigitalInputHasNoGaugeAndSavesOnlyItsUnit) {
    // DIG1 hides its gauge and scale labels. Its chosen unit is saved under the digital entry, but
    // no gauge limits are.
    auto* panel = make<TfrmPressureDisplay>("DIG1", 0, 0);
    EXPECT_TRUE(panel->GaugeHidden());
    for (QLabel* label : panel->ScaleLabels()) EXPECT_TRUE(label->isHidden());
    EXPECT_EQ(panel->laInputName->text(), "DIG1: BAROD");
    panel->ButtonPressureUnitsMMHGClick();
    panel->SaveSettings();
    QString units;
    EXPECT_TRUE(settings.GetDigitalUnits("DIG1", "PRESS", units));
    EXPECT_EQ(units, "mmHg");
    double min = 0;
    double max = 0;
    EXPECT_FALSE(settings.GetDigitalGaugeLimits("DIG1", "PRESS", min, max));
}

TEST_F(PressurePanel, HistoryChartInTheShownUnitAndTheNominalWidth) {
    auto* panel = make<TfrmPressureDisplay>("PRESS", 600, 1100);
    feed(StationLine);
    tick(*panel);
    panel->ButtonPressureUnitsBARClick();
    // A double-click opens the chart in the shown unit, with factor 0.001, so the 1100 hPa maximum
    // becomes an axis maximum of 1.1.
    panel->LabelPressureDblClick();
    EXPECT_EQ(panel->Plot()->windowTitle(), "Pressure (BAR)");
    EXPECT_DOUBLE_EQ(panel->Plot()->Conversion().toFactor, 0.001);
    EXPECT_DOUBLE_EQ(panel->Plot()->AxisMax(), 1.1);
    panel->Plot()->hide();

    QWidget scrollBox;
    scrollBox.resize(600, 485);
    // With the same layout, a 600-wide box gives a width of 110 and an 1800-wide box gives 220, so
    // the width follows the box.
    panel->Resize(scrollBox, PanelLayout{5, 0, 900});
    EXPECT_EQ(panel->width(), 110);
    scrollBox.resize(1800, 485);
    panel->Resize(scrollBox, PanelLayout{5, 0, 900});
    EXPECT_EQ(panel->width(), 220);
}

TEST_F(PressurePanel, FactoryMakesThePressurePanel) {
    // The factory builds a pressure panel for PSTN with the station title, and its widget and
    // display pointers are the same object.
    const CreatedPanel created =
        CreatePanel(PanelKind::Pressure, &window, &config, store.get(), "PSTN", 600, 1100);
    auto* panel = qobject_cast<TfrmPressureDisplay*>(created.widget);
    ASSERT_NE(panel, nullptr);
    EXPECT_EQ(static_cast<VDisplay*>(panel), created.display);
    EXPECT_EQ(panel->titleLabel->text(), "Pressure at station");
}

}  // namespace
