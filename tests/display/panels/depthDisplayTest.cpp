/*
 * Tests the depth panel, which shows one input in one of four units picked with a row of buttons.
 * Values and limits stay in millimetres and are converted only for display. The chosen unit's
 * button is bold, the unit is saved to settings, and it is read back when a panel is made. The
 * tests drive unit clicks, range entry through the scripted dialog user, a units file missing one
 * symbol, and a digital input.
 */
#include <QCoreApplication>
#include <QFile>
#include <QTemporaryDir>

#include "display/kit/historicPlot.h"
#include "display/kit/panelButton.h"
#include "display/panels/depthDisplay.h"
#include "inputPanelFixture.h"
#include "widgets/corvelGauge.h"

namespace {

// Indexes of the four unit buttons, as UnitButton and ClickUnit take them.
constexpr int MM = 0;
constexpr int FT = 1;
constexpr int MT = 2;
constexpr int IN = 3;

class DepthPanel : public InputPanelTest {
protected:
    // Returns the index of the one bold unit button, or -1 when none is bold. A second bold button
    // fails the test.
    int boldButton(const TfrmDepthDisplay& panel) {
        int bold = -1;
        for (int i = 0; i < 4; ++i) {
            if (BoldButtonGroup::IsBold(panel.UnitButton(i))) {
                EXPECT_EQ(bold, -1) << "two bold buttons";
                bold = i;
            }
        }
        return bold;
    }
};

TEST_F(DepthPanel, FormAsDesigned) {
    auto* panel = make<TfrmDepthDisplay>("AN3", 0, 5000);
    EXPECT_EQ(panel->objectName(), "frmDepthDisplay");
    for (const char* name :
         {"LabelDepthTitle", "LabelDepth", "LabelDepthMin", "LabelDepthMax", "CorvelGaugeDepth",
          "LabelDepth0", "LabelDepth100", "ButtonDepthUnitsMM", "ButtonDepthUnitsFT",
          "ButtonDepthUnitsMT", "ButtonDepthUnitsIN"}) {
        EXPECT_NE(panel->findChild<QWidget*>(QString::fromLatin1(name)), nullptr) << name;
    }
    EXPECT_EQ(panel->titleLabel->text(), "Depth");
    EXPECT_EQ(panel->laInputName->text(), "AN3: Tide");
    EXPECT_EQ(panel->UnitButton(MT)->text(), "metres");
    EXPECT_EQ(panel->Gauge()->Colour(), 0x4E02CCu);
    EXPECT_EQ(panel->Plot()->Title(), "Depth");
    EXPECT_EQ(boldButton(*panel), MM);
    EXPECT_EQ(scale(*panel),
              QStringList({"0.0", "1000.0", "2000.0", "3000.0", "4000.0", "5000.0"}));
}

// The raw 1234.567 mm shows as 1.235 m (/1000), 48.605 in (/25.4) and 4.1 ft (/304.8 = 4.05...).
// Each unit click clears min and max, so after one line the min equals that reading.
TEST_F(DepthPanel, ValueInEachUnit) {
    auto* panel = make<TfrmDepthDisplay>("AN3", 0, 5000);
    panel->UpdateDisplay(false);
    EXPECT_EQ(panel->minLabel->text(), "Min: -");
    const std::tuple<int, const char*, const char*> cases[] = {
        {MM, "1234.57mm", "Min: 1234.57mm"},
        {MT, "1.235m", "Min: 1.235m"},
        {IN, "48.605in", "Min: 48.605in"},
        {FT, "4.1ft", "Min: 4.1ft"},
    };
    for (const auto& [unit, value, min] : cases) {
        panel->UnitButton(unit)->click();
        EXPECT_EQ(boldButton(*panel), unit);
        panel->UpdateDisplay(false);
        EXPECT_EQ(panel->minLabel->text(), "Min: -") << value;  // a unit click restarts
        feed(line("12.5", "3", "0.5", "1234.567", "3", "-3"));
        tick(*panel);
        EXPECT_EQ(panel->valueLabel->text(), value);
        EXPECT_EQ(panel->minLabel->text(), min);
        // The limits stay in millimetres.
        EXPECT_DOUBLE_EQ(panel->LimitMax(), 5000);
    }
    // Metres divide the 0..5000 mm scale by 1000, giving 0..5. The stored unit becomes "m" while
    // the stored limit stays 5000.
    panel->ButtonDepthUnitsMTClick();
    EXPECT_EQ(scale(*panel), QStringList({"0.00", "1.00", "2.00", "3.00", "4.00", "5.00"}));
    EXPECT_EQ(storedUnits("AN3", "DEPTH"), "m");
    double min = -1;
    double max = -1;
    ASSERT_TRUE(settings.GetAnalogGaugeLimits("AN3", "DEPTH", min, max));
    EXPECT_DOUBLE_EQ(max, 5000);
}

// A saved "ft", an empty string, the uppercase "MM" and "feet" all end in feet. Each, even "ft",
// logs "Default depth units" once more. A saved "in" is taken as it is.
TEST_F(DepthPanel, FeetIsTheFallbackForAnyOtherSavedUnit) {
    for (const char* saved : {"ft", "", "MM", "feet"}) {
        ASSERT_TRUE(settings.SetAnalogUnits("AN3", "DEPTH", saved));
        const qsizetype before = debugOutput.lines().count("Default depth units");
        auto* panel = make<TfrmDepthDisplay>("AN3", 0, 5000);
        EXPECT_EQ(panel->UnitSymbol(), "ft") << saved;
        EXPECT_EQ(boldButton(*panel), FT) << saved;
        EXPECT_EQ(debugOutput.lines().count("Default depth units"), before + 1) << saved;
    }
    ASSERT_TRUE(settings.SetAnalogUnits("AN3", "DEPTH", "in"));
    auto* panel = make<TfrmDepthDisplay>("AN3", 0, 5000);
    EXPECT_EQ(panel->UnitSymbol(), "in");
}

// The dialog takes metres, and the panel keeps 1..3 m as 1000..3000 mm. The scale steps by (3 - 1)
// / 5 = 0.4, and the dialog title carries the unit symbol.
TEST_F(DepthPanel, RangeEnteredInMetresIsKeptInMillimetres) {
    auto* panel = make<TfrmDepthDisplay>("AN3", 0, 5000);
    panel->ButtonDepthUnitsMTClick();
    user().min = "1";
    user().max = "3";
    ASSERT_TRUE(panel->EditRange());
    EXPECT_EQ(user().shownTitle, "Depth (m)");
    EXPECT_DOUBLE_EQ(panel->LimitMin(), 1000);
    EXPECT_DOUBLE_EQ(panel->LimitMax(), 3000);
    EXPECT_EQ(panel->UnitSymbol(), "m");
    EXPECT_EQ(scale(*panel), QStringList({"1.00", "1.40", "1.80", "2.20", "2.60", "3.00"}));
}

// Copies the shipped units file with the FT symbol renamed, then builds a configuration from the
// copy. ClickUnit(FT) returns false and leaves the unit, the bold button and the scale on metres.
TEST_F(DepthPanel, UnitsFileWithoutTheSymbolRefusesTheSwitch) {
    QTemporaryDir dir;
    QFile source(QCoreApplication::applicationDirPath() + QLatin1Char('/') +
                 QLatin1String(TFormConfig::UnitsFileName));
    ASSERT_TRUE(source.open(QIODevice::ReadOnly));
    QByteArray units = source.readAll();
    units.replace("<symbol>FT</symbol>", "<symbol>FOOT</symbol>");
    const QString path = dir.filePath("corvelDeviceUnits.zdu");
    QFile copy(path);
    ASSERT_TRUE(copy.open(QIODevice::WriteOnly));
    copy.write(units);
    copy.close();
    TFormConfig withoutFeet(nullptr, path);

    auto* panel = new TfrmDepthDisplay(&window, &withoutFeet, store.get(), "AN3", 0, 5000);
    panel->ButtonDepthUnitsMTClick();
    EXPECT_FALSE(panel->ClickUnit(FT));
    EXPECT_EQ(panel->UnitSymbol(), "m");
    EXPECT_EQ(boldButton(*panel), MT);
    EXPECT_EQ(scale(*panel), QStringList({"0.00", "1.00", "2.00", "3.00", "4.00", "5.00"}));

    // Saved feet cannot be shown either: the panel shows millimetres.
    ASSERT_TRUE(settings.SetAnalogUnits("AN3", "DEPTH", "ft"));
    auto* fresh = new TfrmDepthDisplay(&window, &withoutFeet, store.get(), "AN3", 0, 5000);
    EXPECT_EQ(fresh->UnitSymbol(), "mm");
    feed(line("12.5", "3", "0.5", "1234.567", "3", "-3"));
    tick(*fresh);
    // Millimetres take two decimals: 1234.567 shows as 1234.57.
    EXPECT_EQ(fresh->valueLabel->text(), "1234.57mm");
}

// For a digital input the gauge is hidden but the saved unit still applies. A click stores the new
// unit among the digital units, and no digital limits are written.
TEST_F(DepthPanel, DigitalInputKeepsOnlyItsUnit) {
    ASSERT_TRUE(settings.SetDigitalUnits("DIG1", "DEPTH", "in"));
    auto* panel = make<TfrmDepthDisplay>("DIG1", 0, 0);
    EXPECT_TRUE(panel->GaugeHidden());
    EXPECT_EQ(panel->UnitSymbol(), "in");
    panel->ButtonDepthUnitsMMClick();
    EXPECT_EQ(storedUnits("DIG1", "DEPTH", true), "mm");
    double min = -1;
    double max = -1;
    EXPECT_FALSE(settings.GetDigitalGaugeLimits("DIG1", "DEPTH", min, max));
}

}  // namespace
