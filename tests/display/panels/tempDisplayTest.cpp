/*
 * Drives the temperature gauge panel through the GaugePanelTest fixture on a connection whose
 * lines carry temperature and dew point. The tests cover the form's widgets, the scale labels in
 * each unit and the minimum and maximum markers. They also cover how units and limits are stored,
 * with limits always kept in Celsius, and which keywords share a stored entry. Further tests cover
 * staleness, unit files, analog inputs, loaded settings, the history chart and resizing.
 */
#include <QFile>
#include <QTemporaryDir>

#include "display/kit/boldButtonGroup.h"
#include "display/kit/historicPlot.h"
#include "display/kit/panelButton.h"
#include "display/panelFixture.h"
#include "display/panels/tempDisplay.h"
#include "widgets/corvelGauge.h"

namespace {

// The tests read +021.30 in this line as the temperature and +008.90 as the dew point.
const QByteArray PresetLine = "Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,";
// The same line as PresetLine with the temperature lowered to +019.30, used to move the minimum
// marker.
const QByteArray ColderLine = "Q,045,002.31,1013.2,045.0,+019.30,+008.90,+12.1,0000,";
// Indices of the three unit buttons, as passed to UnitButton and ClickUnit.
constexpr int C = 0;
constexpr int F = 1;
constexpr int K = 2;

class TemperaturePanel : public GaugePanelTest {
protected:
    void SetUp() override {
        GaugePanelTest::SetUp();
        connectTo(SensorProfiles::presetWind());
    }
    // Returns an empty string if nothing is stored under the key.
    QString storedUnits(const char* key) {
        QString units;
        settings.GetInternalUnits(QString::fromLatin1(key), units);
        return units;
    }
    // The two limits start at zero, so a missing entry fails the expectation and yields {0, 0}.
    std::pair<double, double> storedLimits(const char* key) {
        double min = 0;
        double max = 0;
        EXPECT_TRUE(settings.GetInternalGaugeLimits(QString::fromLatin1(key), min, max));
        return {min, max};
    }
};

// Fifteen named children must exist. The input-name label stays hidden for a plain keyword, and
// the history plot is parented to the test window rather than to the panel.
TEST_F(TemperaturePanel, FormAsDesigned) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    EXPECT_EQ(panel->objectName(), "frmTempDisplay");
    for (const char* name :
         {"LabelTempTitle", "LabelTemperature", "LabelTempMin", "LabelTempMax", "laInputName",
          "gaugeRect", "gaugeRect1", "CorvelGaugeTemperature", "LabelTemp0", "LabelTemp100",
          "LabelDewPointTitle", "LabelDewpoint", "ButtonTemperatureUnitsC",
          "ButtonTemperatureUnitsF", "ButtonTemperatureUnitsK"}) {
        EXPECT_NE(panel->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(panel->titleLabel->text(), "Temperature");
    EXPECT_TRUE(panel->laInputName->isHidden());
    EXPECT_EQ(panel->UnitButton(F)->text(), "°F");
    EXPECT_EQ(panel->UnitButton(K)->text(), "°K");
    EXPECT_TRUE(panel->Gauge()->Initialised());
    EXPECT_EQ(panel->Gauge()->Colour(), 0xFF0000u);
    EXPECT_EQ(panel->Plot()->Title(), "Temperature");
    EXPECT_EQ(panel->Plot()->parentWidget(), &window);
}

// The span -35..70 split into five steps of 21 gives -35, -14, 7, 28, 49 and 70. Values below ten
// are written with two digits, as "07". In °F the ends become -31 and 158, with steps of 37.8, so
// 6.8 rounds to "07". In K, -35 becomes 238.15, which shows as "238".
TEST_F(TemperaturePanel, ScaleLabelsFollowTheUnitAndTheSpan) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    EXPECT_EQ(scale(*panel), QStringList({"-35", "-14", "07", "28", "49", "70"}));
    panel->ButtonTemperatureUnitsFClick();
    EXPECT_EQ(scale(*panel), QStringList({"-31", "07", "45", "82", "120", "158"}));
    panel->ButtonTemperatureUnitsKClick();
    EXPECT_EQ(scale(*panel), QStringList({"238", "259", "280", "301", "322", "343"}));

    // Stored limits override the constructor's range. A span of 5 shows one decimal in °C.
    ASSERT_TRUE(settings.SetInternalGaugeLimits("TEMP", 20, 25));
    ASSERT_TRUE(settings.SetInternalUnits("TEMP", "C"));
    auto* narrow = make<TfrmTempDisplay>("TEMP", -35, 70);
    EXPECT_EQ(scale(*narrow), QStringList({"20.0", "21.0", "22.0", "23.0", "24.0", "25.0"}));
    // °F and K write whole numbers whatever the span.
    narrow->ButtonTemperatureUnitsFClick();
    // In °F the limits 20..25 °C become 68..77, in steps of 1.8. So 69.8 shows as "70" and 73.4 as
    // "73".
    EXPECT_EQ(scale(*narrow), QStringList({"68", "70", "72", "73", "75", "77"}));
}

// Calling UpdateDisplay before any line shows how the labels look with no value yet.
TEST_F(TemperaturePanel, TickShowsTheValueItsExtremesAndTheLevel) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    panel->UpdateDisplay(false);
    // Before a first value MIN and MAX have nothing to show; the dew point keeps its number.
    EXPECT_EQ(panel->valueLabel->text(), "0.0°C");
    EXPECT_EQ(panel->minLabel->text(), "Min: -");
    EXPECT_EQ(panel->maxLabel->text(), "Max: -");
    EXPECT_EQ(panel->LabelDewpoint->text(), "0.0°C");
    feed(PresetLine);
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "21.3°C");
    EXPECT_EQ(panel->minLabel->text(), "Min: 21.3°C");
    EXPECT_EQ(panel->maxLabel->text(), "Max: 21.3°C");
    EXPECT_EQ(panel->valueLabel->TextColour(), 0x808080u);
    // The gauge target is the value's fraction of the span: (21.3 + 35) / 105 ≈ 0.536.
    EXPECT_DOUBLE_EQ(panel->Gauge()->Target(), (21.3 + 35) / 105);
    EXPECT_TRUE(panel->Gauge()->LevelShown());
    EXPECT_TRUE(panel->Gauge()->LevelEnabled());
    feed(ColderLine);
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "19.3°C");
    EXPECT_EQ(panel->minLabel->text(), "Min: 19.3°C");
    EXPECT_EQ(panel->maxLabel->text(), "Max: 21.3°C");
    // ResetMarkers brings both extremes to the current value, so MAX falls from 21.3 to 19.3 °C.
    panel->ResetMarkers();
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->maxLabel->text(), "Max: 19.3°C");
}

// After a °F click the extremes are cleared, F is stored, and the limits stay in Celsius. Only the
// gauge end moves to -31 °F.
TEST_F(TemperaturePanel, UnitClickResetsExtremesAndWritesUnitAndCelsiusLimits) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    feed(ColderLine);
    tick(*panel);
    feed(PresetLine);
    tick(*panel);  // MIN 19.3°C, MAX 21.3°C
    panel->UnitButton(F)->click();
    EXPECT_TRUE(panel->Extremes().Untouched());
    EXPECT_TRUE(BoldButtonGroup::IsBold(panel->UnitButton(F)));
    EXPECT_FALSE(BoldButtonGroup::IsBold(panel->UnitButton(C)));
    EXPECT_EQ(storedUnits("TEMP"), "F");
    EXPECT_EQ(storedLimits("TEMP"), std::make_pair(-35.0, 70.0));
    EXPECT_DOUBLE_EQ(panel->GaugeMin(), -31.0);
    // Until the next value MIN and MAX have nothing to show; that value becomes both.
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->minLabel->text(), "Min: -");
    EXPECT_EQ(panel->maxLabel->text(), "Max: -");
    tick(*panel);
    // 21.3 °C × 9/5 + 32 = 70.34, which shows as 70.3 °F.
    EXPECT_EQ(panel->valueLabel->text(), "70.3°F");
    EXPECT_EQ(panel->minLabel->text(), "Min: 70.3°F");
    EXPECT_EQ(panel->maxLabel->text(), "Max: 70.3°F");
}

// With °F selected, an entered range of 32..212 is converted back to 0..100 °C before it is
// stored. The scale then shows 32..212 in steps of 36.
TEST_F(TemperaturePanel, RangeEnteredInFahrenheitIsKeptInCelsius) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    panel->ButtonTemperatureUnitsFClick();
    user().min = "32";
    user().max = "212";
    ASSERT_TRUE(panel->EditRange());
    EXPECT_EQ(user().shownTitle, "Temperature (°F)");
    EXPECT_DOUBLE_EQ(panel->LimitMin(), 0.0);
    EXPECT_DOUBLE_EQ(panel->LimitMax(), 100.0);
    EXPECT_EQ(storedLimits("TEMP"), std::make_pair(0.0, 100.0));
    EXPECT_EQ(scale(*panel), QStringList({"32", "68", "104", "140", "176", "212"}));

    // A cancelled range dialog returns false and leaves the limits as they were.
    user().press = false;
    EXPECT_FALSE(panel->EditRange());
    EXPECT_DOUBLE_EQ(panel->LimitMax(), 100.0);
}

// WCHILL stores its unit under TEMP, and BGT reads that entry back. PRT keeps its own entry, so
// its °F click leaves TEMP's K alone.
TEST_F(TemperaturePanel, EightFieldsShareOneEntryAndPrtHasItsOwn) {
    auto* chill = make<TfrmTempDisplay>("WCHILL", -35, 70);
    EXPECT_EQ(chill->titleLabel->text(), "Wind chill");
    chill->ButtonTemperatureUnitsKClick();
    EXPECT_EQ(storedUnits("TEMP"), "K");
    EXPECT_EQ(storedUnits("PRT"), "C");

    auto* globe = make<TfrmTempDisplay>("BGT", -35, 70);
    EXPECT_EQ(globe->UnitsText(), "K");
    EXPECT_TRUE(BoldButtonGroup::IsBold(globe->UnitButton(K)));
    auto* prt = make<TfrmTempDisplay>("PRT", -35, 70);
    EXPECT_EQ(prt->titleLabel->text(), "PRT");
    EXPECT_EQ(prt->UnitsText(), "C");
    prt->ButtonTemperatureUnitsFClick();
    EXPECT_EQ(storedUnits("PRT"), "F");
    EXPECT_EQ(storedUnits("TEMP"), "K");
}

TEST_F(TemperaturePanel, DefaultUnitTextWritesItsDebugLine) {
    make<TfrmTempDisplay>("TEMP", -35, 70);
    EXPECT_TRUE(debugOutput.contains("Default temperature units"));
}

// Only the TEMP panel shows the dew point line. The dew value follows the panel's unit: 8.9 °C ×
// 1.8 + 32 = 48.02, which shows as 48.0 °F.
TEST_F(TemperaturePanel, DewLineOnlyOnTempWithDewPointInThePanelsUnit) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    auto* chill = make<TfrmTempDisplay>("WCHILL", -35, 70);
    EXPECT_TRUE(panel->DewShown());
    EXPECT_FALSE(chill->DewShown());
    EXPECT_TRUE(chill->LabelDewpoint->isHidden());
    EXPECT_EQ(panel->LabelDewPointTitle->text(), "Dew point");
    feed(PresetLine);
    tick(*panel, 1, true);
    EXPECT_EQ(panel->LabelDewpoint->text(), "8.9°C");
    EXPECT_TRUE(panel->Gauge()->ExtraEnabled());
    panel->ButtonTemperatureUnitsFClick();
    tick(*panel);
    EXPECT_EQ(panel->LabelDewpoint->text(), "48.0°F");
}

// The title language is set only while the panel is built. The French dew point title must still
// push the panel past the nominal width of 88 without clipping any label.
TEST_F(TemperaturePanel, ALongDewPointTitleWidensThePanelAtItsNominalWidth) {
    mainWindow.language->SetLanguage(1);
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    mainWindow.language->SetLanguage(0);
    ASSERT_EQ(panel->LabelDewPointTitle->text(), "Point de rosée");
    QWidget scrollBox;
    scrollBox.resize(600, 485);
    panel->Resize(scrollBox, PanelLayout{6, 2, 600});
    EXPECT_GT(panel->width(), 88);
    EXPECT_EQ(clippedLabels(*panel), QStringList());
}

// With no dew point in the report, even the TEMP panel hides its dew line.
TEST_F(TemperaturePanel, NoDewLineWithoutDewPointInTheFormat) {
    connectToFormat("NODE,TEMP,STATUS,CHECK", "-, C, -, -");
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    EXPECT_FALSE(panel->DewShown());
    EXPECT_TRUE(panel->LabelDewpoint->isHidden());
}

// WBGT is not in the preset report, so its value, markers and gauge level stay hidden. The title
// and scale remain visible.
TEST_F(TemperaturePanel, QuantityOutsideTheFormatHidesItsValueAndBar) {
    auto* panel = make<TfrmTempDisplay>("WBGT", -35, 70);
    feed(PresetLine);
    tick(*panel);
    EXPECT_TRUE(panel->valueLabel->isHidden());
    EXPECT_TRUE(panel->minLabel->isHidden());
    EXPECT_FALSE(panel->Gauge()->LevelShown());
    EXPECT_FALSE(panel->titleLabel->isHidden());
    EXPECT_FALSE(panel->ScaleLabels()[0]->isHidden());
}

// After the invalidating timer, the next 165 ticks keep the fresh colour while the chart already
// receives the failed sample. One more tick greys the value and disables the gauge level. The last
// good text stays on screen until a new line restores the fresh colour.
TEST_F(TemperaturePanel, StaleAfterTheLimitAndTheChartGetsFailedSeconds) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    feed(PresetLine);
    tick(*panel);
    panel->AddToHistoricPlot();
    EXPECT_EQ(panel->Plot()->Ring(0).points.back(), 21.3);
    store->TimerDataRateTimer();  // no line for a period: every value invalid
    tick(*panel, 165);
    EXPECT_EQ(panel->valueLabel->TextColour(), 0x808080u);
    panel->AddToHistoricPlot();
    EXPECT_EQ(panel->Plot()->Ring(0).points.back(), -999999.0);
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->TextColour(), 0xC0C0C0u);
    EXPECT_FALSE(panel->Gauge()->LevelEnabled());
    EXPECT_EQ(panel->valueLabel->text(), "21.3°C");
    feed(PresetLine);
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->TextColour(), 0x808080u);
}

// The unit X cannot be converted, so the reading is treated as failed: the chart gets the failed
// sample and the label keeps 0.0 °C.
TEST_F(TemperaturePanel, ValueInAUnitTheFileCannotConvertCountsAsFailed) {
    connectToFormat("NODE,TEMP,STATUS,CHECK", "-, X, -, -");
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    feed("Q,+021.30,0000,");
    tick(*panel);
    panel->AddToHistoricPlot();
    EXPECT_EQ(panel->Plot()->Ring(0).points.back(), -999999.0);
    EXPECT_EQ(panel->valueLabel->text(), "0.0°C");
}

// This units file lists only C and K for TEMP.
TEST_F(TemperaturePanel, UnitMissingFromTheUnitsFileIsRefused) {
    QTemporaryDir dir;
    const QString path = dir.filePath("units.zdu");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(
        "<sensorunits><measurement name=\"TEMP\">"
        "<unit id=\"1\"><symbol>C</symbol><factor>5</factor><offset>0</offset></unit>"
        "<unit id=\"2\"><symbol>K</symbol><factor>5</factor><offset>273.15</offset></unit>"
        "</measurement></sensorunits>");
    file.close();
    // The panel is built with this config directly rather than through make, so it reads the short
    // units file.
    TFormConfig shortUnits(nullptr, path);
    ASSERT_TRUE(settings.SetInternalUnits("TEMP", "F"));
    auto* panel = new TfrmTempDisplay(&window, &shortUnits, store.get(), "TEMP", -35, 70);
    // The stored F cannot be shown: the panel stays in C.
    EXPECT_EQ(panel->UnitsText(), "C");
    // ClickUnit refuses a unit that is missing from the file and leaves the bold button on C.
    EXPECT_FALSE(panel->ClickUnit(F));
    EXPECT_FALSE(BoldButtonGroup::IsBold(panel->UnitButton(F)));
    EXPECT_TRUE(BoldButtonGroup::IsBold(panel->UnitButton(C)));
    EXPECT_TRUE(panel->ClickUnit(K));
    EXPECT_EQ(panel->UnitsText(), "K");
}

TEST_F(TemperaturePanel, AnalogInputConvertsFromItsUnitAndFallsBackToItsRange) {
    connectTo(SensorProfiles::substitutedInputs());
    auto* panel = make<TfrmTempDisplay>("AN2", -10, 30);
    EXPECT_EQ(panel->titleLabel->text(), "Temperature");
    EXPECT_FALSE(panel->laInputName->isHidden());
    EXPECT_EQ(panel->laInputName->text(), "AN2: SoilTemp");
    EXPECT_FALSE(panel->DewShown());
    EXPECT_DOUBLE_EQ(panel->GaugeMin(), -10.0);
    feed("Q,045,002.31,+021.30,1234.5,+068.00,3,0000,");
    tick(*panel);
    EXPECT_EQ(panel->valueLabel->text(), "20.0°C");
    // The unit click stores the unit and the limits under the analog input and type, and the
    // fallback maximum of 30 stays in Celsius.
    panel->ButtonTemperatureUnitsFClick();
    double min = 0;
    double max = 0;
    EXPECT_TRUE(settings.GetAnalogGaugeLimits("AN2", "TEMP", min, max));
    EXPECT_EQ(max, 30.0);
    QString units;
    EXPECT_TRUE(settings.GetAnalogUnits("AN2", "TEMP", units));
    EXPECT_EQ(units, "F");
}

// LoadSettings takes the unit from the loaded store and writes it into the panel's own store.
// Limits are absent there, and the panel does not re-read the -20..40 written to its own store
// after construction either.
TEST_F(TemperaturePanel, LoadSettingsAppliesUnitAndKeepsLimitsWhenMissing) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    TfrmGuiSettings other;
    ASSERT_TRUE(other.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
    ASSERT_TRUE(other.SetInternalUnits("TEMP", "K"));
    ASSERT_TRUE(settings.SetInternalGaugeLimits("TEMP", -20, 40));
    panel->ButtonTemperatureUnitsFClick();
    panel->LoadSettings(other);
    EXPECT_EQ(panel->UnitsText(), "K");
    EXPECT_EQ(storedUnits("TEMP"), "K");
    // No limits in the loaded store: the panel keeps its own.
    EXPECT_EQ(panel->LimitMin(), -35.0);
}

// A double-click on the value opens the chart, titled with the current unit. The chart receives
// the panel's conversion and an axis equal to the gauge range in °F.
TEST_F(TemperaturePanel, HistoryChartGetsTheFactorsAndTheGaugeRange) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    feed(PresetLine);
    tick(*panel);
    panel->ButtonTemperatureUnitsFClick();
    panel->LabelTemperatureDblClick();
    EXPECT_TRUE(panel->Plot()->isVisible());
    EXPECT_EQ(panel->Plot()->windowTitle(), "Temperature (°F)");
    EXPECT_EQ(panel->Plot()->Conversion().toFactor, 9.0);
    EXPECT_EQ(panel->Plot()->AxisMin(), -31.0);
    EXPECT_EQ(panel->Plot()->AxisMax(), 158.0);
    panel->Plot()->hide();
}

// With 900 px available against a nominal 600, the nominal width of 88 becomes 900 × 88 / 600 =
// 132. The topmost scale label sits 30 px of label width plus 4 px of gap left of the bar.
TEST_F(TemperaturePanel, ResizeKeepsTheNominalWidthAndPlacesTheScale) {
    auto* panel = make<TfrmTempDisplay>("TEMP", -35, 70);
    QWidget scrollBox;
    scrollBox.resize(900, 485);
    panel->Resize(scrollBox, PanelLayout{5, 0, 600});
    EXPECT_EQ(panel->width(), 132);
    const QRect bar = panel->gaugeRect1->geometry();
    EXPECT_EQ(panel->Gauge()->size(), bar.size());
    EXPECT_EQ(panel->ScaleLabels()[5]->x(), bar.left() - 30 - 4);
    EXPECT_LT(panel->ScaleLabels()[5]->y(), panel->ScaleLabels()[0]->y());
}

}  // namespace
