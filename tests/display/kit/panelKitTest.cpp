/*
 * Unit tests for the helpers the display panels share: BGR colour conversion, the staleness
 * counter that turns failed refresh ticks into a stale state and chart gaps, min and max tracking
 * with its text lines, input field parsing and captions, panel widths and the bar rectangle, scale
 * label texts and positions, gauge levels, a bold-button group and per-mode settings entries. The
 * settings tests use a fixture that loads the default settings file and guards message boxes.
 */
#include <gtest/gtest.h>

#include <QLabel>
#include <QPushButton>
#include <QTemporaryDir>
#include <memory>

#include "display/kit/bgrColour.h"
#include "display/kit/boldButtonGroup.h"
#include "display/kit/extremesTracker.h"
#include "display/kit/gaugeLevel.h"
#include "display/kit/inputCaption.h"
#include "display/kit/panelGeometry.h"
#include "display/kit/panelSettings.h"
#include "display/kit/scaleLabels.h"
#include "display/kit/staleness.h"
#include "display/kit/vdisplay.h"
#include "fixtures/fakeServices.h"
#include "services/guiSettings.h"
#include "services/lang.h"

namespace {

TEST(PanelColours, BgrValuesBecomeQtColoursInOnePlace) {
    // BgrToRgb swaps the first and third bytes: 173524 is 0x02A5D4, which becomes 0xD4A502.
    EXPECT_EQ(BgrToRgb(BgrColour::PanelButton), 0x00BDD5u);
    EXPECT_EQ(BgrToRgb(BgrColour::clRed), 0xFF0000u);
    EXPECT_EQ(BgrToRgb(BgrColour::clNavy), 0x000080u);
    EXPECT_EQ(BgrToRgb(173524), 0xD4A502u);
    EXPECT_EQ(BgrToQColor(BgrColour::clSilver), QColor(192, 192, 192));
}

TEST(Staleness, LimitIsTenSecondsOfRefreshTicks) {
    struct Case {
        int refreshMs;
        int limit;
    };
    // Each limit is 10000 ms over the refresh period, truncated: 10000 / 60 = 166.67 gives 166 and
    // 20000 gives 0, while zero and negative periods fall back to the 166 of 60 ms.
    for (const Case c : {Case{60, 166}, Case{100, 100}, Case{10000, 1}, Case{20000, 0},
                         Case{0, 166}, Case{-5, 166}}) {
        EXPECT_EQ(StalenessCounter::LimitFor(c.refreshMs), c.limit) << c.refreshMs;
    }
}

TEST(Staleness, LimitComesFromTheSettingsOrThePreset) {
    // A null settings store gives the same 166 as the default settings file.
    EXPECT_EQ(StalenessCounter::LimitFromSettings(nullptr), 166);
    TfrmGuiSettings settings;
    ASSERT_TRUE(settings.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
    EXPECT_EQ(StalenessCounter::LimitFromSettings(&settings), 166);
}

TEST(Staleness, FreshUntilTheLimitOfFailedTicksThenHeldThere) {
    StalenessCounter counter(166);
    // 165 failures stay fresh, and the 166th, reaching the limit, turns the counter stale.
    for (int i = 0; i < 165; ++i) counter.Failed();
    EXPECT_TRUE(counter.CheckFresh());
    counter.Failed();
    EXPECT_FALSE(counter.CheckFresh());
    // Further failures hold the count at the limit, so one success is enough to make it fresh
    // again.
    for (int i = 0; i < 200; ++i) {
        counter.Failed();
        counter.CheckFresh();
    }
    EXPECT_EQ(counter.Count(), 166);
    counter.Succeeded();
    EXPECT_TRUE(counter.CheckFresh());
}

TEST(Staleness, ZeroLimitIsStaleFromTheStart) {
    // A 20000 ms period gives limit 0, so the counter is stale before any failure.
    StalenessCounter counter(StalenessCounter::LimitFor(20000));
    EXPECT_FALSE(counter.CheckFresh());
}

TEST(Staleness, OneFailedReadFeedsTheChartAFailedSecond) {
    StalenessCounter counter(166);
    EXPECT_EQ(counter.HistorySample(21.5), 21.5);
    counter.Failed();
    EXPECT_TRUE(counter.CheckFresh());
    // After one failure the counter still reads fresh, yet the chart gets the -999999.0 gap value
    // until a success.
    EXPECT_EQ(counter.HistorySample(21.5), -999999.0);
    counter.Succeeded();
    EXPECT_EQ(counter.HistorySample(21.5), 21.5);
}

TEST(Extremes, TrackStrictlyResetAndRestart) {
    ExtremesTracker extremes;
    // Nothing is untouched until the first Take, which sets both ends to that value; later values
    // push the min or max outward.
    EXPECT_TRUE(extremes.Untouched());
    extremes.Take(5.0);
    EXPECT_EQ(extremes.Min(), 5.0);
    EXPECT_EQ(extremes.Max(), 5.0);
    extremes.Take(7.0);
    extremes.Take(3.0);
    EXPECT_EQ(extremes.Min(), 3.0);
    EXPECT_EQ(extremes.Max(), 7.0);
    extremes.ResetTo(4.0);
    EXPECT_EQ(extremes.Min(), 4.0);
    EXPECT_EQ(extremes.Max(), 4.0);
    // Restart returns to the untouched state, where max reads -999999.0 and, as the next test
    // shows, min reads 999999.0.
    extremes.Restart();
    EXPECT_TRUE(extremes.Untouched());
    EXPECT_EQ(extremes.Max(), -999999.0);
}

TEST(Extremes, LinesInNumberOrNoDataForm) {
    TLanguage language;
    ExtremesTracker extremes;
    // With the no-data flag off, untouched extremes print their sentinel numbers; with it on, both
    // lines print a dash.
    const ExtremeLines numbers = ExtremeLines::Of(language, extremes, " %.1f%s", "°C", false);
    EXPECT_EQ(numbers.min, "Min: 999999.0°C");
    EXPECT_EQ(numbers.max, "Max: -999999.0°C");
    const ExtremeLines noData = ExtremeLines::Of(language, extremes, " %.1f%s", "°C", true);
    EXPECT_EQ(noData.min, "Min: -");
    EXPECT_EQ(noData.max, "Max: -");
    // Once a value is taken the flag no longer gives a dash, and -2.25 prints as -2.2 under %.1f.
    extremes.Take(-2.25);
    const ExtremeLines taken = ExtremeLines::Of(language, extremes, " %.1f%s", "°C", true);
    EXPECT_EQ(taken.min, "Min: -2.2°C");
}

TEST(InputCaption, FieldsAreInputsOnlyByExactName) {
    struct Case {
        const char* field;
        bool isInput;
        bool isAnalog;
        int index;
    };
    // Only upper-case AN1 to AN10 and DIG fields count as inputs, with the index one less than the
    // number, so AN10 gives 9; AN0, AN11 and lower case do not count.
    for (const Case c : {Case{"AN1", true, true, 0}, Case{"AN10", true, true, 9},
                         Case{"DIG10", true, false, 9}, Case{"DIG3", true, false, 2},
                         Case{"AN11", false, false, -1}, Case{"an1", false, false, -1},
                         Case{"AN0", false, false, -1}, Case{"TEMP", false, false, -1}}) {
        const PanelInput input = PanelInput::Parse(QString::fromLatin1(c.field));
        EXPECT_EQ(input.isInput, c.isInput) << c.field;
        EXPECT_EQ(input.isAnalog, c.isAnalog) << c.field;
        EXPECT_EQ(input.inputIndex, c.index) << c.field;
    }
}

TEST(InputCaption, NameFollowsUnlessItSaysConfigured) {
    struct Case {
        const char* field;
        const char* name;
        const char* caption;
    };
    for (const Case c :
         {Case{"AN3", "Soil", "AN3: Soil"}, Case{"AN3", "NOT CONFIGURED", "AN3"},
          Case{"AN3", "xCONFIGUREDx", "AN3"}, Case{"AN3", "not configured", "AN3: not configured"},
          Case{"DIG10", "Rain gauge", "DIG10: Rain gauge"}, Case{"TEMP", "Soil", ""}}) {
        EXPECT_EQ(InputCaption(PanelInput::Parse(QString::fromLatin1(c.field)),
                               QString::fromLatin1(c.name)),
                  QString::fromLatin1(c.caption))
            << c.field << " " << c.name;
    }
}

TEST(PanelWidth, TextAndGaugePanelsScaleFromTheirNominalWidth) {
    const PanelLayout layout{5, 0, 600};
    // 132 = 88 x 900 / 600, and at the 600 base width the nominal 88 stays.
    EXPECT_EQ(PanelGeometry::TextPanelWidth(900, 88, layout), 132);
    EXPECT_EQ(PanelGeometry::TextPanelWidth(600, 88, layout), 88);
    // A window narrower than its base width keeps the nominal width.
    EXPECT_EQ(PanelGeometry::TextPanelWidth(300, 88, layout), 88);
    EXPECT_EQ(PanelGeometry::TextPanelWidth(300, 88, PanelLayout{}), 88);
}

TEST(PanelWidth, DialPanelsNeverGoBelowTheirMinimum) {
    const PanelLayout layout{6, 2, 900};
    EXPECT_EQ(PanelGeometry::DialPanelWidth(1000, layout), 209);
    EXPECT_EQ(PanelGeometry::DialPanelWidth(2000, layout), 374);
    EXPECT_EQ(PanelGeometry::DialTextPanelWidth(1000, layout), 158);
    // Both 600-wide cases give 110 whatever the layout, the floor the test name refers to.
    EXPECT_EQ(PanelGeometry::DialTextPanelWidth(600, layout), 110);
    EXPECT_EQ(PanelGeometry::DialTextPanelWidth(600, PanelLayout{}), 110);
}

TEST(BarRectangle, FiveNonDialPanelsTakeTheSmallerHeightFourTheLarger) {
    struct Case {
        PanelLayout layout;
        PanelGeometry::BarAnchor anchor;
        int left;
        int width;
        int height;
    };
    // gaugeRect 132 x 400 in a 132 x 600 panel, k = 3/8: candidates 313.5 and 300.77.
    for (const Case& c : {Case{{5, 0, 600}, PanelGeometry::BarAnchor::Third, 50, 47, 300},
                          Case{{6, 1, 600}, PanelGeometry::BarAnchor::Third, 50, 47, 300},
                          Case{{4, 0, 600}, PanelGeometry::BarAnchor::Third, 49, 49, 313},
                          Case{{6, 2, 600}, PanelGeometry::BarAnchor::Third, 49, 49, 313},
                          Case{{5, 0, 600}, PanelGeometry::BarAnchor::Centre, 42, 47, 300}}) {
        // Layouts {5,0} and {6,1} leave five non-dial panels and get 300, while {4,0} and {6,2}
        // leave four and get 313, so dials are subtracted from the display count; both heights are
        // the candidates truncated, and the Centre anchor moves the left edge from 50 to 42.
        const PanelGeometry::BarRect bar = PanelGeometry::BarRectangle(
            QSize(132, 400), QSize(132, 600), 3.0 / 8.0, c.layout, c.anchor);
        EXPECT_EQ(bar.left, c.left) << c.layout.displayCount;
        EXPECT_EQ(bar.width, c.width) << c.layout.displayCount;
        EXPECT_EQ(bar.height, c.height) << c.layout.displayCount;
    }
}

TEST(BarRectangle, HeightNeverPassesNinetyFivePercentOfTheGaugeArea) {
    // 95% of the 217-high gauge area is 206.15, so the height stops at 206.
    const PanelGeometry::BarRect bar = PanelGeometry::BarRectangle(
        QSize(132, 217), QSize(132, 417), 3.0 / 8.0, PanelLayout{4, 0, 600});
    EXPECT_EQ(bar.height, 206);
    EXPECT_EQ(bar.width, 32);
}

TEST(ScaleLabels, EachPanelRuleWritesItsSixValues) {
    using Texts = std::array<QString, ScaleLabelCount>;
    const ScaleRule celsius{{"%02.0f"}, {"%.1f"}};
    const ScaleRule wholeOnly{{"%02.0f"}};
    // The cases show 0.5 and 4.5 printing as 001 and 005 under the flagged %03i format.
    const ScaleRule rounded{{"%03i", true}, {"%.1f"}};
    const ScaleRule custom{{"%03i", true}, {"%.1f"}, {"%.2f"}};
    struct Case {
        double min;
        double max;
        const ScaleRule* rule;
        Texts texts;
    };
    for (const Case& c : {
             // Six values run evenly from min to max, so 68..77 steps by 1.8 through 69.8, 71.6,
             // 73.4 and 75.2, printed 70, 72, 73 and 75; narrow spans such as 0..2 and 0..0.5
             // switch to the rule's later formats.
             Case{-35, 70, &celsius, {"-35", "-14", "07", "28", "49", "70"}},
             Case{20, 25, &celsius, {"20.0", "21.0", "22.0", "23.0", "24.0", "25.0"}},
             Case{-31, 158, &wholeOnly, {"-31", "07", "45", "82", "120", "158"}},
             Case{68, 77, &wholeOnly, {"68", "70", "72", "73", "75", "77"}},
             Case{0.5, 20.5, &rounded, {"001", "005", "009", "013", "017", "021"}},
             Case{0, 100, &rounded, {"000", "020", "040", "060", "080", "100"}},
             Case{0, 2, &rounded, {"0.0", "0.4", "0.8", "1.2", "1.6", "2.0"}},
             Case{0, 0.5, &custom, {"0.00", "0.10", "0.20", "0.30", "0.40", "0.50"}},
             Case{-50, 50, &custom, {"-50", "-30", "-10", "010", "030", "050"}},
         }) {
        EXPECT_EQ(ScaleTexts(c.min, c.max, *c.rule), c.texts) << c.min << ".." << c.max;
    }
}

TEST(ScaleLabels, PlacedEvenlyBesideTheBar) {
    // Label tops climb the bar in steps of 37 or 38 pixels, from 199 for the lowest to 11 for the
    // highest.
    const ScalePlacement placement = PlaceScaleLabels(QRect(44, 8, 33, 209), QSize(30, 14));
    EXPECT_EQ(placement.left, 10);
    const std::array<int, ScaleLabelCount> tops{199, 161, 123, 86, 48, 11};
    EXPECT_EQ(placement.tops, tops);
}

TEST(GaugeLevels, ClampedToTheBarAndFullForEqualLimits) {
    struct Case {
        double value;
        double min;
        double max;
        double level;
    };
    for (const Case c :
         {Case{17.5, -35, 70, 0.5}, Case{-50, -35, 70, 0.0}, Case{80, -35, 70, 1.0},
          Case{5, 3, 3, 1.0}, Case{-100, 3, 3.0000001, 1.0}, Case{0.25, 1, 0, 0.75}}) {
        EXPECT_DOUBLE_EQ(GaugeLevel(c.value, c.min, c.max), c.level) << c.value;
    }
}

TEST(BoldButtons, OnlyTheChosenOneIsBold) {
    QWidget parent;
    auto* a = new QPushButton(&parent);
    auto* b = new QPushButton(&parent);
    auto* c = new QPushButton(&parent);
    BoldButtonGroup group{a, b, c};
    // No button is selected until Select, which takes either a button or its index.
    EXPECT_EQ(group.Selected(), -1);
    group.Select(b);
    EXPECT_FALSE(BoldButtonGroup::IsBold(a));
    EXPECT_TRUE(BoldButtonGroup::IsBold(b));
    EXPECT_FALSE(BoldButtonGroup::IsBold(c));
    group.Select(2);
    EXPECT_FALSE(BoldButtonGroup::IsBold(b));
    EXPECT_TRUE(BoldButtonGroup::IsBold(c));
}

class PanelSettings : public ::testing::Test {
protected:
    // Each settings test stops here if the default settings file fails to load.
    void SetUp() override {
        ASSERT_TRUE(settings.Load(QStringLiteral("NimbaloDefaultSettings.zsf")));
    }
    // Guards the message service so a test can read which message boxes were shown.
    MessageServiceGuard boxes;
    TfrmGuiSettings settings;
};

TEST_F(PanelSettings, EachModeReadsAndWritesItsOwnEntry) {
    // The mode follows the parsed field: a non-input field is Internal, AN fields Analog and DIG
    // fields Digital.
    const PanelSettingsEntry internal(PanelInput::Parse("WCHILL"), "TEMP", "TEMP");
    const PanelSettingsEntry analog(PanelInput::Parse("AN2"), "TEMP", "TEMP");
    const PanelSettingsEntry digital(PanelInput::Parse("DIG4"), "TEMP", "TEMP");
    EXPECT_EQ(internal.GetMode(), PanelSettingsEntry::Mode::Internal);
    EXPECT_EQ(analog.GetMode(), PanelSettingsEntry::Mode::Analog);
    EXPECT_EQ(digital.GetMode(), PanelSettingsEntry::Mode::Digital);

    ASSERT_TRUE(internal.WriteUnits(&settings, "F"));
    ASSERT_TRUE(internal.WriteLimits(&settings, -10, 40));
    ASSERT_TRUE(analog.WriteUnits(&settings, "K"));
    ASSERT_TRUE(analog.WriteLimits(&settings, 0, 50));
    ASSERT_TRUE(digital.WriteUnits(&settings, "C"));

    QString units;
    double min = 0;
    double max = 0;
    // Internal entries are keyed by sensor name alone and input entries by field and sensor name,
    // so each write reads back from its own entry.
    EXPECT_TRUE(settings.GetInternalUnits("TEMP", units));
    EXPECT_EQ(units, "F");
    EXPECT_TRUE(settings.GetInternalGaugeLimits("TEMP", min, max));
    EXPECT_EQ(min, -10);
    EXPECT_EQ(max, 40);
    EXPECT_TRUE(settings.GetAnalogUnits("AN2", "TEMP", units));
    EXPECT_EQ(units, "K");
    EXPECT_TRUE(analog.ReadLimits(&settings, min, max));
    EXPECT_EQ(max, 50);
    EXPECT_TRUE(settings.GetDigitalUnits("DIG4", "TEMP", units));
    EXPECT_EQ(units, "C");
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(PanelSettings, NoStoreOrNoStoredLimitsAnswersFalse) {
    const PanelSettingsEntry entry(PanelInput::Parse("AN1"), "TEMP", "TEMP");
    double min = 1;
    double max = 2;
    // A failed read leaves the outputs as they were, and a null store fails both reads and writes.
    EXPECT_FALSE(entry.ReadLimits(&settings, min, max));
    EXPECT_EQ(min, 1);
    QString units = "x";
    EXPECT_FALSE(entry.ReadUnits(nullptr, units));
    EXPECT_FALSE(entry.WriteUnits(nullptr, "C"));
    EXPECT_EQ(units, "x");
}

}  // namespace
