/*
 * Tests the precipitation-intensity panel, which shows PRECIPI in mm/h or in/h chosen by two
 * bold-group buttons and keeps that choice under the internal units setting for PRECIPI. The
 * fixture connects the station profile and builds the panel for PRECIPI with a zero range. Tests
 * feed StationLine, tick the panel and check its texts, unit switching, stored units, history
 * chart, stale colouring, averaging, settings loading, a short units file, width and the factory.
 */
#include "display/kit/boldButtonGroup.h"
#include "display/kit/historicPlot.h"
#include "display/kit/panelButton.h"
#include "display/kit/panelLabel.h"
#include "display/panelFactory.h"
#include "display/panelFixture.h"
#include "display/panels/precipIntensityDisplay.h"
#include "stationProfile.h"

namespace {

using Units = TfrmPrecipIntensityDisplay::Units;

class PrecipIntensityPanel : public GaugePanelTest {
protected:
    void SetUp() override {
        GaugePanelTest::SetUp();
        connectTo(stationWithInputs());
    }
    TfrmPrecipIntensityDisplay* panel() {
        // The range is 0,0, so these tests exercise the texts rather than a gauge scale.
        return make<TfrmPrecipIntensityDisplay>("PRECIPI", 0, 0);
    }
    QString storedUnits() {
        QString units;
        settings.GetInternalUnits("PRECIPI", units);
        return units;
    }
};

TEST_F(PrecipIntensityPanel, FormAsDesigned) {
    // Announcing a format without PRECIPI leaves the reading and the Min line hidden.
    connectToFormat("NODE,TEMP,STATUS,CHECK", "-, C, -, -");
    auto* p = panel();
    EXPECT_EQ(p->objectName(), "frmPrecipIntensityDisplay");
    for (const char* name : {"laTitle", "laReading", "laMin", "laMax", "buUnitsMilsPerHour",
                             "buUnitsInchesPerHour", "gaugeRect", "gaugeRect1"}) {
        EXPECT_NE(p->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    // The designed form size is expected exactly, before any Resize.
    EXPECT_EQ(p->size(), QSize(132, 417));
    EXPECT_EQ(p->laTitle->text(), "Precipitation intensity");
    EXPECT_EQ(p->Plot()->Title(), "Precipitation Intensity");
    EXPECT_EQ(p->buUnitsMilsPerHour->text(), "mm/h");
    EXPECT_EQ(p->buUnitsInchesPerHour->text(), "in/h");
    EXPECT_TRUE(p->gaugeRect1->children().isEmpty());
    // Not in the format: no value, no MIN/MAX lines.
    EXPECT_TRUE(p->laMin->isHidden());
    EXPECT_TRUE(p->laReading->isHidden());
}

TEST_F(PrecipIntensityPanel, MillimetresWithThreeDecimalsInchesWithFive) {
    auto* p = panel();
    EXPECT_EQ(p->UnitsText(), "mm/h");
    EXPECT_TRUE(BoldButtonGroup::IsBold(p->buUnitsMilsPerHour));
    EXPECT_FALSE(p->laMin->isHidden());
    EXPECT_EQ(p->laMin->text(), "Min: -");
    feed(StationLine);
    tick(*p);
    EXPECT_EQ(p->laReading->text(), "2.500mm/h");
    EXPECT_EQ(p->laMin->text(), "Min: 2.500mm/h");
    EXPECT_EQ(p->laMax->text(), "Max: 2.500mm/h");

    p->buUnitsInchesPerHour->click();
    EXPECT_TRUE(BoldButtonGroup::IsBold(p->buUnitsInchesPerHour));
    EXPECT_FALSE(BoldButtonGroup::IsBold(p->buUnitsMilsPerHour));
    EXPECT_EQ(storedUnits(), "in/h");
    // At once: the value in the new unit and MIN/MAX restarted.
    EXPECT_EQ(p->laReading->text(), "0.09843in/h");
    EXPECT_EQ(p->laMin->text(), "Min: -");
    EXPECT_EQ(p->laMax->text(), "Max: -");
    tick(*p);
    EXPECT_EQ(p->laReading->text(), "0.09843in/h");
    EXPECT_EQ(p->laMax->text(), "Max: 0.09843in/h");
}

// Only the exact texts "in/h" and "mm/h" are accepted. Other spellings such as "IN/H" or "inch"
// fall back to mm/h, log "Default rain units", and have the fallback written back to the setting.
TEST_F(PrecipIntensityPanel, SavedUnitTexts) {
    struct Case {
        const char* saved;
        const char* units;
        bool debugLine;
    };
    for (const Case& c : {Case{"in/h", "in/h", false}, Case{"mm/h", "mm/h", false},
                          Case{"IN/H", "mm/h", true}, Case{"inch", "mm/h", true}}) {
        SystemDebugCapture debug;
        ASSERT_TRUE(settings.SetInternalUnits("PRECIPI", c.saved));
        auto* p = panel();
        EXPECT_EQ(p->UnitsText(), c.units) << c.saved;
        EXPECT_EQ(debug.contains("Default rain units"), c.debugLine) << c.saved;
        EXPECT_EQ(storedUnits(), c.units);
    }
}

TEST_F(PrecipIntensityPanel, SingleClickOpensAnAutomaticChartInTheShownUnit) {
    auto* p = panel();
    feed(StationLine);
    tick(*p);
    p->AddToHistoricPlot();
    // The ring stores the raw mm/h value; the unit is applied later through the chart's
    // conversion.
    EXPECT_EQ(p->Plot()->Ring(0).points.back(), 2.5);
    p->buUnitsInchesPerHourClick();
    emit p->laReading->clicked();
    const TfrmHistoricPlot& plot = *p->Plot();
    EXPECT_TRUE(plot.isVisible());
    EXPECT_EQ(plot.windowTitle(), "Precipitation Intensity (in/h)");
    // The in/h conversion factor is 1 / 25.4 = 0.0393700787..., and a chart opened by a click uses
    // an automatic axis.
    EXPECT_DOUBLE_EQ(plot.Conversion().toFactor, 0.039370078740157480);
    EXPECT_TRUE(plot.AxisAutomatic());
    p->Plot()->hide();
}

TEST_F(PrecipIntensityPanel, StaleValuesGreyOutAndFeedFailedSeconds) {
    auto* p = panel();
    feed(StationLine);
    tick(*p);
    // After the data-rate timer runs without a new line, the next tick makes the value stale. The
    // plot then receives -999999 instead of 2.5, and the reading turns grey.
    store->TimerDataRateTimer();
    tick(*p);
    p->AddToHistoricPlot();
    EXPECT_EQ(p->Plot()->Ring(0).points.back(), -999999.0);
    EXPECT_EQ(p->laReading->TextColour(), 0x808080u);
    // After 166 more stale ticks the colour changes again, while the text keeps the last value.
    tick(*p, 166);
    EXPECT_EQ(p->laReading->TextColour(), 0xC0C0C0u);
    EXPECT_EQ(p->laReading->text(), "2.500mm/h");
}

TEST_F(PrecipIntensityPanel, AveragingAndReset) {
    auto* p = panel();
    feed(StationLine);
    tick(*p);
    p->SetAveraging(4);
    // The last field of this line is 6.500. The shown 3.500 matches a four-sample mean of three
    // 2.5 readings and the new 6.5: (3×2.5 + 6.5) / 4 = 3.5.
    feed("Q,1013.26,1015.40,1016.10,0998.70,0950.0,0960.0,0812.6,0700.0,0650.0,006.500,0000,");
    tick(*p);
    EXPECT_EQ(p->laReading->text(), "3.500mm/h");
    EXPECT_EQ(p->laMax->text(), "Max: 3.500mm/h");
    EXPECT_EQ(p->laMin->text(), "Min: 2.500mm/h");
    // After the reset, the next UpdateDisplay restarts Min from the current averaged value, 3.5.
    p->ResetMarkers();
    p->UpdateDisplay(false);
    EXPECT_EQ(p->laMin->text(), "Min: 3.500mm/h");
}

TEST_F(PrecipIntensityPanel, LoadSettingsAppliesAndKeepsTheUnit) {
    auto* p = panel();
    TfrmGuiSettings other;
    // A second settings object is loaded from the default settings file so that its in/h can be
    // applied to the panel.
    ASSERT_TRUE(other.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
    ASSERT_TRUE(other.SetInternalUnits("PRECIPI", "in/h"));
    // LoadSettings applies the other object's unit and also writes it into this fixture's
    // settings. A later SaveSettings stores the unit then chosen.
    p->LoadSettings(other);
    EXPECT_EQ(p->UnitsText(), "in/h");
    EXPECT_EQ(storedUnits(), "in/h");
    p->buUnitsMilsPerHourClick();
    p->SaveSettings();
    EXPECT_EQ(storedUnits(), "mm/h");
}

TEST_F(PrecipIntensityPanel, AnotherFieldKeepsNoSettings) {
    ASSERT_TRUE(settings.SetInternalUnits("PRECIPI", "in/h"));
    SystemDebugCapture debug;
    // A panel on PRECIPT logs that neither applying nor saving user settings is expected. It shows
    // mm/h and leaves the stored in/h for PRECIPI untouched.
    auto* p = make<TfrmPrecipIntensityDisplay>("PRECIPT", 0, 0);
    EXPECT_TRUE(debug.contains("ApplyUserSettings: shouldn't be here"));
    EXPECT_TRUE(debug.contains("SaveUserSettings: shouldn't be here"));
    EXPECT_EQ(p->UnitsText(), "mm/h");
    EXPECT_EQ(storedUnits(), "in/h");
}

TEST_F(PrecipIntensityPanel, UnitMissingFromTheUnitsFileIsRefused) {
    QTemporaryDir folder;
    const QString path = folder.filePath("units.zdu");
    QFile file(path);
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    // A units file that lists only MM/H for PRECIPINTENSITY, so in/h cannot be selected.
    file.write(
        "<sensorunits><measurement name=\"PRECIPINTENSITY\">"
        "<unit id=\"1\"><symbol>MM/H</symbol><factor>1</factor><offset>0</offset></unit>"
        "</measurement></sensorunits>");
    file.close();
    TFormConfig shortUnits(nullptr, path);
    auto* p = new TfrmPrecipIntensityDisplay(&window, &shortUnits, store.get(), "PRECIPI", 0, 0);
    // SelectUnits returns false and keeps mm/h chosen and bold.
    EXPECT_FALSE(p->SelectUnits(Units::InPerHour));
    EXPECT_EQ(p->UnitsText(), "mm/h");
    EXPECT_TRUE(BoldButtonGroup::IsBold(p->buUnitsMilsPerHour));
}

TEST_F(PrecipIntensityPanel, WidthAndEmptyBar) {
    auto* p = panel();
    QWidget scrollBox;
    scrollBox.resize(600, 485);
    // In a 600-wide box this layout gives a width of 130. The empty bar still gets a height, and
    // the two unit buttons sit on one row, mm/h first.
    p->Resize(scrollBox, PanelLayout{4, 0, 900});
    EXPECT_EQ(p->width(), 130);
    EXPECT_GT(p->gaugeRect1->height(), 0);
    EXPECT_EQ(p->buUnitsMilsPerHour->y(), p->buUnitsInchesPerHour->y());
    EXPECT_LT(p->buUnitsMilsPerHour->x(), p->buUnitsInchesPerHour->x());
}

TEST_F(PrecipIntensityPanel, FactoryMakesThePanel) {
    // The factory's widget and display pointers must refer to the same panel object.
    const CreatedPanel created =
        CreatePanel(PanelKind::PrecipIntensity, &window, &config, store.get(), "PRECIPI", 0, 0);
    auto* p = qobject_cast<TfrmPrecipIntensityDisplay*>(created.widget);
    ASSERT_NE(p, nullptr);
    EXPECT_EQ(static_cast<VDisplay*>(p), created.display);
}

}  // namespace
