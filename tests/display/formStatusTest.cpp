/*
 * Drives TFormStatus through the StatusWindowTest fixture. Its panels list records the StubPanel
 * objects created for the window, and calls records each method call on them as "FIELD:Method"
 * strings, so tests can assert which panels exist, their order and the order of calls. A test sets
 * a sensor profile and a report format, starts a window, then fires its timer slots and button
 * clicks directly. It inspects captions, bold states, values in the TfrmGuiSettings store,
 * recorded message boxes and debug output. Settings variations are made by editing the text of the
 * shipped default settings file with settingsWith and loading it back, so each case changes one
 * element and keeps the shipped values elsewhere.
 */
#include <gtest/gtest.h>

#include <QDir>
#include <QFile>
#include <QLabel>
#include <QLocale>
#include <QProgressBar>
#include <QPushButton>
#include <QRegularExpression>
#include <QScreen>
#include <QTimer>
#include <algorithm>

#include "display/panelScrollBox.h"
#include "platform/clock.h"
#include "services/programTitle.h"
#include "statusWindowSupport.h"
#include "widgets/drawnPicture.h"

namespace {

// The tests expect six panels from this report: NODE, VOLT and CHECK get none, and DEWPOINT gets
// none while TEMP is present.
const char* const PresetReport = "NODE,DIR,SPEED,PRESS,RH,TEMP,DEWPOINT,VOLT,STATUS,CHECK";
// One unit per report field, in the same order, with a dash for fields that carry no unit.
const char* const PresetUnits = "-, -, MS, HPA, %, C, C, V, -, -";

QString shippedSettingsText() {
    // Opened relative to the working directory, so these tests need the shipped file there; a
    // failed open is recorded as a test failure and yields empty text.
    QFile file(QStringLiteral("NimbaloDefaultSettings.zsf"));
    EXPECT_TRUE(file.open(QIODevice::ReadOnly));
    return QString::fromUtf8(file.readAll());
}

// The shipped settings with one "Status" or "Logging" value replaced, or its element dropped.
QString settingsWith(QString text, const QString& key, const QString& value) {
    // Matches any leading whitespace plus the whole element with plain text content. replace
    // substitutes every match: a null value removes the element together with its whitespace, and
    // a non-null value puts it back on a new line indented by two spaces.
    const QRegularExpression element(QStringLiteral("\\s*<%1>[^<]*</%1>").arg(key));
    // Keeps a misspelt or renamed key from silently leaving the text unchanged.
    EXPECT_TRUE(text.contains(element)) << key.toStdString();
    return text.replace(
        element, value.isNull() ? QString() : QStringLiteral("\n  <%1>%2</%1>").arg(key, value));
}

void writeText(const QString& path, const QString& text) {
    QFile file(path);
    // Truncate makes a rewrite of the same path drop any longer earlier content; the ASSERT
    // returns from this void helper before writing if the open fails.
    ASSERT_TRUE(file.open(QIODevice::WriteOnly | QIODevice::Truncate));
    file.write(text.toUtf8());
}

QStringList fieldsOf(const std::vector<StubPanel*>& panels) {
    QStringList fields;
    // Field names in the order the panels were created, which is the report order.
    for (const StubPanel* panel : panels) fields.append(panel->field);
    return fields;
}

int visibleDividers(const TFormStatus& window) {
    int count = 0;
    // Looks only at direct children of the scroll strip named imageDivider.
    for (const DrawnPicture* divider : window.sb1->Strip()->findChildren<DrawnPicture*>(
             QStringLiteral("imageDivider"), Qt::FindDirectChildrenOnly)) {
        // Counts only dividers that are shown and at full DividerWidth, so a hidden divider is not
        // counted.
        if (!divider->isHidden() && divider->width() == TFormStatus::DividerWidth) ++count;
    }
    return count;
}

class StatusWindow : public StatusWindowTest {
protected:
    void useSettingsText(const QString& text) {
        // Writes the text as main.zsf in the fixture's temporary folder and loads it into the
        // fixture's settings store before a window is started.
        const QString path = dir.filePath(QStringLiteral("main.zsf"));
        writeText(path, text);
        ASSERT_TRUE(settings.Load(path));
    }
    int storedInt(bool (TfrmGuiSettings::*getter)(int&)) {
        int value = -1;
        // Calls the getter through a member pointer; the -1 seed surfaces if the getter returns
        // without writing.
        EXPECT_TRUE((settings.*getter)(value));
        return value;
    }
};

// ---- Panels built from the report ------------------------------------------------------

TEST_F(StatusWindow, PresetReportBuildsSixPanelsWithDividersAndLayout) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();

    EXPECT_EQ(fieldsOf(panels), QStringList({"DIR", "SPEED", "PRESS", "RH", "TEMP", "STATUS"}));
    EXPECT_EQ(window->DisplayCount(), 6);
    EXPECT_EQ(window->DialCount(), 2);
    // The speed panel's range tops out at 60 and the pressure panel's starts at 600, as passed to
    // the factory for these fields.
    EXPECT_EQ(panels[1]->rangeMax, 60);
    EXPECT_EQ(panels[2]->rangeMin, 600);
    EXPECT_EQ(visibleDividers(*window), 5) << "the last divider is hidden";
    // Panels are parented to the scroll box's strip rather than the window.
    for (const StubPanel* panel : panels) EXPECT_EQ(panel->parentWidget(), window->sb1->Strip());

    // Six 100-pixel panels and six 11-pixel dividers, less the last divider; then
    // the window keeps its minimum size.
    EXPECT_EQ(window->Layout().displayCount, 6);
    EXPECT_EQ(window->Layout().dialCount, 2);
    EXPECT_EQ(window->Layout().baseWidth, 6 * 111 - 11);
    EXPECT_EQ(window->size(), QSize(760, 625));
}

TEST_F(StatusWindow, OpensAsWideAsThePanelsAreOnceLaidOutInIt) {
    useFormat(PresetReport, PresetUnits);
    // Built 100 wide, the panels take 80 on a resize; the two dials a quarter of
    // the window, at least 120, as dials widen with the window.
    widthRule = [](const StubPanel& panel, int scrollWidth) {
        const bool dial = panel.kind == PanelKind::DirDial || panel.kind == PanelKind::SpeedDial;
        return dial ? std::max(120, scrollWidth / 4) : 80;
    };
    auto window = startWindow();

    // Below the window's least width (760), which it then takes.
    const int base = window->Layout().baseWidth;
    // Five dividers remain visible between six panels; the hidden last one adds no width.
    int shown = 5 * TFormStatus::DividerWidth;
    for (const StubPanel* panel : panels) {
        EXPECT_EQ(panel->width(), widthRule(*panel, base)) << panel->field.toStdString();
        shown += panel->width();
    }
    EXPECT_EQ(base, shown) << "the window is as wide as the panels laid out in it";
    // 4 × 80 + 2 × 120 + 55 = 615 is the width with both dials at their 120 floor; a larger base
    // means the dials took scrollWidth / 4 above that floor.
    EXPECT_GT(base, 4 * 80 + 2 * 120 + 55) << "the dials took their share of that width";
}

TEST_F(StatusWindow, DewPointWithoutTemperatureGetsItsPanelAfterHumidity) {
    // TEMP is absent, so DEWPOINT takes a panel, placed in report order right after RH.
    useFormat("NODE,DIR,SPEED,PRESS,RH,DEWPOINT,VOLT,STATUS,CHECK", "-, -, MS, HPA, %, C, V, -, -");
    auto window = startWindow();
    EXPECT_EQ(fieldsOf(panels), QStringList({"DIR", "SPEED", "PRESS", "RH", "DEWPOINT", "STATUS"}));
    EXPECT_EQ(panels[4]->kind, PanelKind::Dewpoint);
}

TEST_F(StatusWindow, InputsAboveTheConfiguredCountOrOfUnknownTypeGetNoPanel) {
    SensorProfile profile = SensorProfiles::substitutedInputs();
    // The report names the substituted labels, and the SUBST answers tie them to inputs; the
    // panels then carry the input names AN1, AN2 and DIG1.
    profile.answers["REPORT"] = {"REPORT = NODE,LEVEL,SOILTEMP,WINDX,AN4,RAINCOUNT,CHECK"};
    profile.answers["UNITS"] = {"UNITS = -, MM, C, MS, -, MM, -"};
    profile.answers["SUBST"] = {"SUBST AN1 = Level", "SUBST AN2 = Soil Temp", "SUBST AN3 = WindX",
                                "SUBST DIG1 = Rain Count"};
    // WINDX is a sensor type with no panel kind, so AN3 gets no panel.
    profile.answers["SENSTYPE"] = {"SENSTYPE AN1 = DEPTH", "SENSTYPE AN2 = TEMP",
                                   "SENSTYPE AN3 = WINDX", "SENSTYPE DIG1 = RAIN"};
    profile.answers["ANIP"] = {"ANIP AN1 = 4-20MA, HIGH = 5000, LOW = 0",
                               "ANIP AN2 = 0-5V, HIGH = -10, LOW = 30",
                               "ANIP AN3 = 0-5V, HIGH = 40, LOW = 0"};
    useProfile(profile);
    // Only three analog inputs are configured, so AN4 in the report lies above the count and gets
    // no panel.
    ASSERT_EQ(config.GetAnalogCount(), 3);

    auto window = startWindow();
    EXPECT_EQ(fieldsOf(panels), QStringList({"AN1", "AN2", "DIG1"}));
    EXPECT_EQ(panels[0]->kind, PanelKind::Depth);
    EXPECT_EQ(panels[0]->rangeMax, 5000);
    EXPECT_EQ(panels[1]->rangeMin, -10);
    EXPECT_EQ(panels[2]->kind, PanelKind::Rain);
    // DIG1 has no ANIP line, yet its rain panel is expected to reach 200.
    EXPECT_EQ(panels[2]->rangeMax, 200);
    // Three panels leave two visible dividers, and none of the kinds is a dial.
    EXPECT_EQ(visibleDividers(*window), 2);
    EXPECT_EQ(window->DialCount(), 0);
}

TEST_F(StatusWindow, AReportWithSixtyOnePanelFieldsStopsAtSixty) {
    // Sixty-one TEMP fields, one more than MaxDisplays.
    QStringList report(61, QStringLiteral("TEMP"));
    QStringList units(61, QStringLiteral("C"));
    useFormat(report.join(QLatin1Char(',')).toLatin1(), units.join(QLatin1Char(',')).toLatin1());
    auto window = startWindow();
    EXPECT_EQ(window->DisplayCount(), TFormStatus::MaxDisplays);
    EXPECT_EQ(panels.size(), 60u);
    // Sixty panels would be wider than the screen, so the base width is capped at the screen width
    // less 30 and one divider.
    EXPECT_EQ(window->Layout().baseWidth,
              window->screen()->geometry().width() - 30 - TFormStatus::DividerWidth)
        << "no wider than the screen";
    // The overflow is reported only in the debug output, with no message box.
    EXPECT_TRUE(debugOutput.contains(
        QStringLiteral("Too many display panels: only the first 60 are shown.")));
}

TEST_F(StatusWindow, AKindWithoutPanelClassGetsNoPanelAndNoDivider) {
    useFormat(PresetReport, PresetUnits);
    auto window = std::make_unique<TFormStatus>(
        nullptr,
        [this](PanelKind kind, QWidget* owner, TFormConfig* c, TfrmSensorValues* v,
               const QString& field, double low, double high) -> CreatedPanel {
            // An empty CreatedPanel for pressure stands for a kind with no panel class; every
            // other kind goes to the usual stub factory.
            if (kind == PanelKind::Pressure) return {};
            return stubFactory()(kind, owner, c, v, field, low, high);
        });
    // Built directly rather than through startWindow, so the config must be set before Start.
    window->SetConfig(&config);
    window->Start(MODE_CONNECTED, QStringLiteral("1046"));
    EXPECT_EQ(window->DisplayCount(), 5);
    EXPECT_EQ(visibleDividers(*window), 4);
    // 5 × 111 − 11 = 544: the skipped pressure panel adds neither its width nor a divider.
    EXPECT_EQ(window->Layout().baseWidth, 5 * 111 - 11);
}

TEST_F(StatusWindow, NoPanelsKeepTheDesignWidthAndNoMinimumSize) {
    useFormat("NODE,VOLT,CHECK", "-, V, -");
    auto window = startWindow();
    EXPECT_EQ(window->DisplayCount(), 0);
    // With no panels the window stays at 901, its width before any layout.
    EXPECT_EQ(window->width(), 901);
    EXPECT_EQ(window->Layout().displayCount, 0);

    // Without panels a resize does nothing, so the user can make it smaller.
    window->show();
    QCoreApplication::processEvents();
    // 600 × 400 is far below the 760-wide minimum of windows that have panels, yet the size
    // sticks.
    window->resize(600, 400);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(600, 400));
}

// ---- The refresh tick ------------------------------------------------------------------

TEST_F(StatusWindow, RefreshRunsEveryUpdateDataBeforeAnyUpdateDisplayAndSurvivesAFailingPanel) {
    useFormat(PresetReport, PresetUnits);
    // The PRESS panel throws from both UpdateData and UpdateDisplay.
    throwingFields = {QStringLiteral("PRESS")};
    throwing = {QStringLiteral("UpdateData"), QStringLiteral("UpdateDisplay")};
    auto window = startWindow();
    // Markers on, so each UpdateDisplay receives 1; calls is cleared afterwards so only the tick's
    // calls remain.
    window->BitBtnMarkersOnClick();
    calls.clear();

    window->tmrRefreshTimer();

    const QStringList expected = {
        "DIR:UpdateData",       "SPEED:UpdateData",       "PRESS:UpdateData",
        "RH:UpdateData",        "TEMP:UpdateData",        "STATUS:UpdateData",
        "DIR:UpdateDisplay(1)", "SPEED:UpdateDisplay(1)", "PRESS:UpdateDisplay(1)",
        "RH:UpdateDisplay(1)",  "TEMP:UpdateDisplay(1)",  "STATUS:UpdateDisplay(1)"};
    // The test expects every UpdateData to run before any UpdateDisplay, and the throwing PRESS
    // panel stops neither pass.
    EXPECT_EQ(calls, expected);
    // Each caught failure is logged exactly once.
    EXPECT_EQ(debugOutput.lines().count(QStringLiteral("UpdateData Error.")), 1);
    EXPECT_EQ(debugOutput.lines().count(QStringLiteral("UpdateDisplay Error.")), 1);
}

TEST_F(StatusWindow, OneSecondTickFeedsEveryHistoryChart) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    calls.clear();
    window->TimerOneSecTimer();
    // One tick makes exactly one call on each of the six panels, and each call is
    // AddToHistoricPlot.
    EXPECT_EQ(calls.size(), 6);
    EXPECT_EQ(callsOf(QStringLiteral("AddToHistoricPlot")).size(), 6);
}

TEST_F(StatusWindow, HeaterLabelsFollowTheHeatStatusColumn) {
    useFormat("NODE,TEMP,HEATSTAT,CHECK", "-, C, -, -");
    auto window = startWindow();
    window->tmrRefreshTimer();
    EXPECT_FALSE(window->laHeatingFaultState->isHidden());
    EXPECT_FALSE(window->laHeatingSwitchState->isHidden());
    // Before any data line the fault state reads "(--)".
    EXPECT_EQ(window->laHeatingFaultState->text(), QStringLiteral("(--)"));

    lines.lines.push_back(queued("Q,+021.30,OK,"));
    // The queued line carries OK in the HEATSTAT column; announcing it to the store lets the next
    // refresh show it.
    announce(store.get());
    window->tmrRefreshTimer();
    EXPECT_EQ(window->laHeatingFaultState->text(), QStringLiteral("(OK)"));

    // Switching to a format without HEATSTAT hides both labels at the next tick, with no restart
    // of the window.
    useFormat(PresetReport, PresetUnits);
    window->tmrRefreshTimer();
    EXPECT_TRUE(window->laHeatingFaultState->isHidden());
    EXPECT_TRUE(window->laHeatingSwitchState->isHidden());
}

// ---- Averaging and markers -------------------------------------------------------------

TEST_F(StatusWindow, MeasuredTickCountsBecomeTheAveragingSizesWhenChosen) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    EXPECT_EQ(callsOf(QStringLiteral("SetAveraging")).size(), 6) << "real time at start";
    // Starting in real time gives every panel SetAveraging(1).
    EXPECT_TRUE(callsOf(QStringLiteral("SetAveraging")).filter(QStringLiteral("(1)")).size() == 6);

    // No two-minute period has been measured yet, so the size comes from the settings store, 2000
    // here.
    window->BitBtn2Min->click();  // before any measurement: the stored size
    EXPECT_EQ(callsOf(QStringLiteral("SetAveraging")).last(),
              QStringLiteral("STATUS:SetAveraging(2000)"));

    for (int i = 0; i < 3; ++i) window->tmrRefreshTimer();
    // Takes the three ticks counted since start as the two-minute size.
    window->Timer2MinTimer();
    for (int i = 0; i < 2; ++i) window->tmrRefreshTimer();
    // Takes all five ticks as the ten-minute size, because the two-minute timer did not reset the
    // ten-minute count.
    window->Timer10MinTimer();
    calls.clear();

    window->BitBtn2Min->click();
    EXPECT_EQ(calls, QStringList({"DIR:SetAveraging(3)", "SPEED:SetAveraging(3)",
                                  "PRESS:SetAveraging(3)", "RH:SetAveraging(3)",
                                  "TEMP:SetAveraging(3)", "STATUS:SetAveraging(3)"}));
    // Type 1 is the two-minute choice; clicking the button also writes it to the store and makes
    // only that button bold.
    EXPECT_EQ(window->AveragingType(), 1);
    EXPECT_EQ(storedInt(&TfrmGuiSettings::GetAveragingType), 1);
    EXPECT_TRUE(window->BitBtn2Min->font().bold());
    EXPECT_FALSE(window->BitBtnRealTime->font().bold());
    EXPECT_FALSE(window->BitBtn10Min->font().bold());

    calls.clear();
    window->BitBtn10Min->click();
    // The ten-minute button applies the five measured ticks, stored as type 2.
    EXPECT_EQ(callsOf(QStringLiteral("SetAveraging")).filter(QStringLiteral("(5)")).size(), 6);
    EXPECT_EQ(storedInt(&TfrmGuiSettings::GetAveragingType), 2);
    EXPECT_TRUE(window->BitBtn10Min->font().bold());
    EXPECT_FALSE(window->BitBtn2Min->font().bold());

    calls.clear();
    window->BitBtnRealTime->click();
    EXPECT_EQ(callsOf(QStringLiteral("SetAveraging")).filter(QStringLiteral("(1)")).size(), 6);
    // Real time brings back size 1 and stores type 0.
    EXPECT_EQ(storedInt(&TfrmGuiSettings::GetAveragingType), 0);
}

TEST_F(StatusWindow, APeriodWithoutRefreshKeepsTheAveragingSize) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    window->Timer2MinTimer();
    window->Timer10MinTimer();
    // With no refresh tick in either period, a zero count does not replace the sizes, which keep
    // their start values.
    EXPECT_EQ(window->TwoMinAvgSize(), 2000);
    EXPECT_EQ(window->TenMinAvgSize(), 10000);
}

TEST_F(StatusWindow, StoredTenMinuteAveragingStillStartsInRealTime) {
    // Type 2 (ten minutes) is stored before the window starts.
    useSettingsText(settingsWith(shippedSettingsText(), QStringLiteral("QVaveragingType"),
                                 QStringLiteral("2")));
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    EXPECT_EQ(window->AveragingType(), 0);
    // The window starts in real time anyway and writes type 0 back to the store.
    EXPECT_EQ(storedInt(&TfrmGuiSettings::GetAveragingType), 0);
    EXPECT_TRUE(window->BitBtnRealTime->font().bold());
    EXPECT_EQ(callsOf(QStringLiteral("SetAveraging")).filter(QStringLiteral("(1)")).size(), 6);
}

TEST_F(StatusWindow, RefreshPeriodSetsTheStartSizesUnlessStored) {
    struct Case {
        const char* name;
        QString refresh;  // null: no element
        bool sizesStored;
        int refreshMs, twoMin, tenMin;
    };
    // Without stored sizes they are derived as 120000 / refresh and 600000 / refresh, truncated:
    // 100 ms gives 1200 and 6000, and 70 ms gives 1714 and 8571. A refresh of 0 falls back to 60
    // ms, and stored sizes take priority over derived ones.
    const Case cases[] = {
        {"60 ms, no sizes", QStringLiteral("60"), false, 60, 2000, 10000},
        {"100 ms, no sizes", QStringLiteral("100"), false, 100, 1200, 6000},
        {"100 ms, sizes stored", QStringLiteral("100"), true, 100, 2000, 10000},
        {"0 ms keeps 60", QStringLiteral("0"), false, 60, 2000, 10000},
        {"70 ms truncates", QStringLiteral("70"), false, 70, 1714, 8571},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        QString text =
            settingsWith(shippedSettingsText(), QStringLiteral("QVrefreshMillseconds"), c.refresh);
        if (!c.sizesStored) {
            // Drops both size elements so that the window must derive them from the refresh
            // period.
            text = settingsWith(text, QStringLiteral("QVtwoMinAvgSize"), QString());
            text = settingsWith(text, QStringLiteral("QVtenMinAvgSize"), QString());
        }
        useSettingsText(text);
        useFormat(PresetReport, PresetUnits);
        auto window = startWindow();
        EXPECT_EQ(window->RefreshMs(), c.refreshMs);
        EXPECT_EQ(window->TwoMinAvgSize(), c.twoMin);
        EXPECT_EQ(window->TenMinAvgSize(), c.tenMin);
        // The refresh timer only starts on StartTimers, with the interval taken from the loaded
        // period.
        window->StartTimers();
        EXPECT_EQ(window->tmrRefresh->interval(), c.refreshMs);
        EXPECT_TRUE(window->tmrRefresh->isActive());
        EXPECT_TRUE(window->TimerOneSec->isActive());
    }
}

TEST_F(StatusWindow, MarkersFollowTheStoreAndTheButtons) {
    useSettingsText(settingsWith(shippedSettingsText(), QStringLiteral("QVdisplayMarkers"),
                                 QStringLiteral("1")));
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    EXPECT_TRUE(window->MarkersOn());
    EXPECT_TRUE(window->BitBtnMarkersOn->font().bold());
    EXPECT_FALSE(window->BitBtnMarkersOff->font().bold());

    window->BitBtnMarkersOff->click();
    bool stored = true;
    // Clicking Off writes false to the store, overwriting the true seed.
    ASSERT_TRUE(settings.GetDisplayMarkers(stored));
    EXPECT_FALSE(stored);
    EXPECT_TRUE(window->BitBtnMarkersOff->font().bold());
    calls.clear();
    window->tmrRefreshTimer();
    // With markers off, each panel's UpdateDisplay receives 0.
    EXPECT_EQ(callsOf(QStringLiteral("UpdateDisplay(0)")).size(), 6);

    calls.clear();
    window->BitBtnMarkersReset->click();
    EXPECT_EQ(callsOf(QStringLiteral("ResetMarkers")).size(), 6);
    // Reset calls ResetMarkers on each panel and leaves exactly one of the On and Off buttons
    // bold.
    EXPECT_FALSE(window->BitBtnMarkersOff->font().bold() == window->BitBtnMarkersOn->font().bold());
}

// ---- Connection state, clock, line rate, heater label ---------------------------------

TEST_F(StatusWindow, ConnectionModeSetsStatusPicturesButtonsAndIdentity) {
    struct Case {
        ConnectionMode mode;
        QString status;
        bool full, half, none, buttons;
        QString unitName;
    };
    // Each mode shows exactly one connection picture. Logging and Disconnect are enabled only
    // while a unit talks, and receive-only prefixes the identity with "(Rx-only)".
    const Case cases[] = {
        {MODE_CONNECTED, QStringLiteral("Connected"), true, false, false, true,
         QStringLiteral("1046 \"ORVANTA II\"")},
        {MODE_RECEIVING, QStringLiteral("Receiving"), false, true, false, true,
         QStringLiteral("(Rx-only) 1046 \"ORVANTA II\"")},
        {MODE_DISCONNECTED, QStringLiteral("Disconnected"), false, false, true, false,
         QStringLiteral(" ")},
    };
    useFormat(PresetReport, PresetUnits);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.status.toStdString());
        auto window = startWindow(c.mode, QStringLiteral("1046 \"ORVANTA II\""));
        EXPECT_EQ(window->LabelConnectionStatus->text(), c.status);
        EXPECT_EQ(!window->ImageConnectionFull->isHidden(), c.full);
        EXPECT_EQ(!window->ImageConnectionHalf->isHidden(), c.half);
        EXPECT_EQ(!window->ImageConnectionNone->isHidden(), c.none);
        EXPECT_EQ(window->BitBtnLogging->isEnabled(), c.buttons);
        EXPECT_EQ(window->BitBtnDisconnect->isEnabled(), c.buttons);
        EXPECT_EQ(window->LabelUnitName->text(), c.unitName);
        // "No comms." is logged only in the disconnected mode.
        EXPECT_EQ(debugOutput.contains(QStringLiteral("No comms.")), c.mode == MODE_DISCONNECTED);
    }
}

TEST_F(StatusWindow, ClockIsEnglishWhateverTheLocaleAndShowsRateAndLogging) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    // Keeps the default locale so it can be restored; French is then set to show that the clock
    // text ignores it.
    const QLocale previousLocale;
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    const ClockSource previousClock =
        setClockSource([] { return QDateTime(QDate(2025, 3, 3), QTime(14, 5, 9)); });

    window->TimerClockTimer();
    // Day and month names stay English although the default locale is French.
    EXPECT_EQ(window->LabelTime->text(), QStringLiteral("Mon 03 Mar 2025 14:05:09"));
    EXPECT_EQ(window->LabelDataRate->text(), QStringLiteral("0.00Hz"));
    // With no lines counted, the rate is 0.00Hz and the bad-connection picture is visible.
    EXPECT_FALSE(window->ImageBadConnection->isHidden());
    EXPECT_EQ(window->BitBtnLogging->text(), QStringLiteral("Logging off"));

    // One line in the 8-second period: 0.125 lines a second, which printf rounds to even.
    lines.lines.push_back(queued("Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,"));
    announce(store.get());
    // The store's rate timer counts the announced line; the window picks the rate up at its next
    // clock tick.
    store->TimerDataRateTimer();
    window->TimerClockTimer();
    EXPECT_EQ(window->LabelDataRate->text(), QStringLiteral("0.12Hz"));
    // A non-zero rate hides the bad-connection picture.
    EXPECT_TRUE(window->ImageBadConnection->isHidden());

    setClockSource(previousClock);
    QLocale::setDefault(previousLocale);
}

TEST_F(StatusWindow, HeaterLabelByIdentity) {
    struct Case {
        const char* identity;
        bool heatingOn;
        QString text;
        bool visible;
    };
    // Only identities carrying HEATING=1 show the label, reading ON or OFF from the configured
    // heating state. Hidden labels keep different texts depending on the identity.
    const Case cases[] = {
        {"2381 PV=4 HEATING=1", true, QStringLiteral("Heating ON"), true},
        {"2381 PV=4 HEATING=1", false, QStringLiteral("Heating OFF"), true},
        {"TALVEX HEATING=1", true, QStringLiteral("Heating ON"), true},
        {"TALVEX 3.1", false, QStringLiteral("Heating status"), false},
        {"1046 PV=3", false, QStringLiteral("Heating ON"), false},  // design text, hidden
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.identity);
        SensorProfile profile = SensorProfiles::substitutedInputs();
        profile.answers["HEATING"] = {c.heatingOn ? "HEATING = ON" : "HEATING = OFF"};
        useProfile(profile);
        // Confirms that the HEATING answer reached the config before the window reads it.
        ASSERT_EQ(config.IsHeatingOn(), c.heatingOn);
        auto window = startWindow(MODE_CONNECTED, QLatin1String(c.identity));
        EXPECT_EQ(window->laHeatingSwitchState->text(), c.text);
        EXPECT_EQ(!window->laHeatingSwitchState->isHidden(), c.visible);
    }
}

TEST_F(StatusWindow, StoredLoggingGivesTheWarningAtStart) {
    useFormat(PresetReport, PresetUnits);
    // The first start, with logging disabled in the store, shows no box.
    startWindow();
    EXPECT_TRUE(boxes->shown.empty());
    settings.SetLoggingEnabled(true);
    // Once logging is enabled in the store, the next start shows the warning.
    startWindow();
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Warning"));
    EXPECT_EQ(boxes->shown[0].text, QStringLiteral("Logging has been automatically enabled."));
}

TEST_F(StatusWindow, CaptionsAndNames) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    EXPECT_EQ(window->objectName(), QStringLiteral("FormStatus"));
    EXPECT_EQ(window->windowTitle(), ProgramTitle());
    EXPECT_EQ(window->sb1->objectName(), QStringLiteral("sb1"));
    EXPECT_EQ(window->BitBtnRealTime->text(), QStringLiteral("Real time"));
    EXPECT_EQ(window->Label1->text(), QStringLiteral("Connection status:"));
    EXPECT_EQ(window->LabelDataRate->toolTip(), QStringLiteral("Data lines received per second"));
    EXPECT_TRUE(window->ProgressBarGrabConfig->isHidden());
    // The clock and averaging timers run from the start; the refresh timer waits for StartTimers.
    EXPECT_TRUE(window->TimerClock->isActive());
    EXPECT_TRUE(window->Timer2Min->isActive());
    EXPECT_TRUE(window->Timer10Min->isActive());
    EXPECT_FALSE(window->tmrRefresh->isActive());
}

// ---- Settings files --------------------------------------------------------------------

TEST_F(StatusWindow, LoadingAFileAppliesItsPanelSettingsAveragingAndMarkers) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    QString text =
        settingsWith(shippedSettingsText(), QStringLiteral("QVaveragingType"), QStringLiteral("2"));
    text = settingsWith(text, QStringLiteral("QVdisplayMarkers"), QStringLiteral("1"));
    const QString path = dir.filePath(QStringLiteral("chosen.zsf"));
    writeText(path, text);
    boxes->fileNames.push_back(path);
    calls.clear();

    window->buLoadSettings->click();

    EXPECT_EQ(callsOf(QStringLiteral("LoadSettings")).size(), 6);
    for (const StubPanel* panel : panels) {
        ASSERT_NE(panel->loadedFrom, nullptr);
        // Each panel loads from a separate store built for the chosen file, not from the main
        // settings store.
        EXPECT_NE(panel->loadedFrom, &settings) << "a store of its own";
    }
    // STATUS is the last panel, so its LoadSettings must come right before the first
    // SetAveraging(10000), the ten-minute size.
    EXPECT_EQ(calls.indexOf(QStringLiteral("STATUS:LoadSettings")),
              calls.indexOf(QStringLiteral("DIR:SetAveraging(10000)")) - 1)
        << "panel settings first, then the averaging";
    EXPECT_EQ(window->AveragingType(), 2);
    EXPECT_TRUE(window->MarkersOn());
    EXPECT_EQ(storedInt(&TfrmGuiSettings::GetAveragingType), 2);
    EXPECT_TRUE(window->BitBtn10Min->font().bold());
    EXPECT_TRUE(window->BitBtnMarkersOn->font().bold());
    // The file dialog is the only box, so a successful load shows no message.
    EXPECT_EQ(boxes->shown.size(), 1u) << "only the file dialog";
}

TEST_F(StatusWindow, AFileThatCannotBeReadShowsTheErrorAndChangesNothing) {
    const QString malformed = dir.filePath(QStringLiteral("malformed.zsf"));
    // An unterminated root tag makes the file unreadable; the second path is never written, so it
    // does not exist.
    writeText(malformed, QStringLiteral("<QVguisettings description=\"NIMBALO SETTINGS FILE\""));
    const QString missing = dir.filePath(QStringLiteral("missing.zsf"));
    useFormat(PresetReport, PresetUnits);
    for (const QString& path : {malformed, missing}) {
        SCOPED_TRACE(path.toStdString());
        auto window = startWindow();
        // Two-minute averaging first, so that an unchanged type after the failure can be seen.
        window->BitBtn2MinClick();
        calls.clear();
        boxes->shown.clear();

        window->LoadSettingsFile(path);

        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Error"));
        EXPECT_EQ(boxes->shown[0].text,
                  QStringLiteral("Settings file may be incompatible or corrupt: ") + path);
        EXPECT_TRUE(debugOutput.contains(QStringLiteral("failed to open guiSettings file.")));
        // A failed load makes no call on any panel.
        EXPECT_TRUE(calls.isEmpty());
        EXPECT_EQ(window->AveragingType(), 1);
    }
}

TEST_F(StatusWindow, AFileOfAnotherDescriptionIsReportedAndStillApplied) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    // Only the description changes; the load reports an error, yet it still applies the panel
    // settings and type 1.
    QString text = shippedSettingsText().replace(QStringLiteral("NIMBALO SETTINGS FILE"),
                                                 QStringLiteral("OTHER FILE"));
    text = settingsWith(text, QStringLiteral("QVaveragingType"), QStringLiteral("1"));
    const QString path = dir.filePath(QStringLiteral("other.zsf"));
    writeText(path, text);
    window->LoadSettingsFile(path);
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Error"));
    EXPECT_EQ(callsOf(QStringLiteral("LoadSettings")).size(), 6);
    EXPECT_EQ(window->AveragingType(), 1);
}

TEST_F(StatusWindow, SaveWritesTheMainStoreOrReportsTheFailureLeavingNoFile) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    // Type 2 makes the saved value differ from the shipped real-time default.
    window->BitBtn10MinClick();

    boxes->fileNames.push_back(dir.filePath(QStringLiteral("saved")));
    window->buSaveSettings->click();
    const QString saved = dir.filePath(QStringLiteral("saved.zsf"));
    // The dialog returns a name without a suffix; the saved file gains ".zsf".
    ASSERT_TRUE(QFile::exists(saved)) << "the default suffix is added";
    TfrmGuiSettings reread;
    ASSERT_TRUE(reread.Load(saved));
    int type = -1;
    EXPECT_TRUE(reread.GetAveragingType(type));
    EXPECT_EQ(type, 2);
    EXPECT_EQ(boxes->shown.size(), 1u) << "only the file dialog";

    // A path below a plain file cannot be written.
    const QString blocked = saved + QStringLiteral("/inside.zsf");
    boxes->shown.clear();
    boxes->fileNames.push_back(blocked);
    window->buSaveSettings->click();
    // The file dialog and the error make two boxes.
    ASSERT_EQ(boxes->shown.size(), 2u);
    EXPECT_EQ(boxes->shown[1].caption, QStringLiteral("Error"));
    EXPECT_TRUE(boxes->shown[1].text.startsWith(QStringLiteral("Settings could not be saved to ") +
                                                blocked));
    // The failed save leaves nothing behind: saved.zsf is still the only file in the folder.
    EXPECT_EQ(QDir(dir.path()).entryList(QDir::Files), QStringList({"saved.zsf"}));
}

TEST_F(StatusWindow, DefaultsAskAndLoadTheShippedFile) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    window->BitBtn2MinClick();
    calls.clear();

    // No answer is queued, so the confirm box reads as No and nothing loads.
    window->buDefaultSettings->click();  // No
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, QStringLiteral("Confirm default settings"));
    EXPECT_EQ(boxes->shown[0].text,
              QStringLiteral("Select YES to load the default settings, or NO to cancel."));
    EXPECT_TRUE(calls.isEmpty());

    // Queues Yes for the next confirm box.
    boxes->answers.push_back(true);
    window->buDefaultSettings->click();
    EXPECT_EQ(callsOf(QStringLiteral("LoadSettings")).size(), 6);
    EXPECT_EQ(window->AveragingType(), 0) << "the shipped file holds real time";
    EXPECT_EQ(boxes->shown.size(), 2u);

    // Without the shipped file: the error, and nothing applied.
    window->SetProgramFolder(dir.path());
    window->BitBtn2MinClick();
    calls.clear();
    boxes->answers.push_back(true);
    window->buDefaultSettings->click();
    // The boxes so far are the first confirm, the second confirm, this confirm and then the error.
    ASSERT_EQ(boxes->shown.size(), 4u);
    EXPECT_EQ(boxes->shown[3].text,
              QStringLiteral("Settings file may be incompatible or corrupt: ") + dir.path() +
                  QStringLiteral("/NimbaloDefaultSettings.zsf"));
    EXPECT_TRUE(calls.isEmpty());
    // The failed load leaves the two-minute type in place.
    EXPECT_EQ(window->AveragingType(), 1);
}

// ---- Close and resize ------------------------------------------------------------------

TEST_F(StatusWindow, CloseSavesPanelsAndSizesAndPostsTheClosedEventOnce) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    window->show();
    // Seven refresh ticks before the two-minute period make that size 7; the ten-minute timer
    // never fires, so its size stays 10000.
    for (int i = 0; i < 7; ++i) window->tmrRefreshTimer();
    window->Timer2MinTimer();
    calls.clear();

    window->BitBtnDisconnect->click();
    // Delivers the posted connection-closed event to the main window's handle so its counter can
    // be read.
    QCoreApplication::sendPostedEvents(&mainWindow.handle, WM_CONNECTION_CLOSED);

    EXPECT_EQ(calls, QStringList({"DIR:SaveSettings", "SPEED:SaveSettings", "PRESS:SaveSettings",
                                  "RH:SaveSettings", "TEMP:SaveSettings", "STATUS:SaveSettings"}));
    EXPECT_EQ(storedInt(&TfrmGuiSettings::GetTwoMinAvgSize), 7);
    EXPECT_EQ(storedInt(&TfrmGuiSettings::GetTenMinAvgSize), 10000);
    EXPECT_EQ(mainWindow.handle.connectionClosedEvents, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_TRUE(debugOutput.contains(QStringLiteral("Button Disconnect pressed.")));
    EXPECT_TRUE(debugOutput.contains(QStringLiteral("CLOSE PRESSED.")));
}

TEST_F(StatusWindow, APanelFailingToSaveDoesNotKeepTheWindowOpen) {
    useFormat(PresetReport, PresetUnits);
    throwingFields = {QStringLiteral("DIR")};
    // The DIR panel throws when saving.
    throwing = {QStringLiteral("SaveSettings")};
    auto window = startWindow();
    window->show();
    calls.clear();
    window->close();
    QCoreApplication::sendPostedEvents(&mainWindow.handle, WM_CONNECTION_CLOSED);
    // The five other panels still save after DIR throws, the closed event is posted once and the
    // window hides.
    EXPECT_EQ(callsOf(QStringLiteral("SaveSettings")).size(), 6);
    EXPECT_EQ(mainWindow.handle.connectionClosedEvents, 1);
    EXPECT_FALSE(window->isVisible());
    EXPECT_EQ(boxes->shown.size(), 1u) << "the exception box";
}

TEST_F(StatusWindow, ResizingBelowTheMinimumSnapsBackAndLaysOutEveryPanel) {
    useFormat(PresetReport, PresetUnits);
    auto window = startWindow();
    window->show();
    QCoreApplication::processEvents();
    calls.clear();

    // 700 × 500 is below the minimum, so the window snaps back to 760 × 595.
    window->resize(700, 500);
    QCoreApplication::processEvents();
    EXPECT_EQ(window->size(), QSize(760, 595));

    window->resize(1000, 650);
    QCoreApplication::processEvents();
    ASSERT_FALSE(callsOf(QStringLiteral("Resize")).isEmpty());
    for (const StubPanel* panel : panels) {
        // After the resize, each panel is laid out with the scroll box's new 1000-pixel width and
        // the unchanged layout figures.
        EXPECT_EQ(panel->scrollWidth, window->sb1->width());
        EXPECT_EQ(panel->scrollWidth, 1000);
        EXPECT_EQ(panel->lastLayout.displayCount, 6);
        EXPECT_EQ(panel->lastLayout.dialCount, 2);
        EXPECT_EQ(panel->lastLayout.baseWidth, 6 * 111 - 11);
    }
    // Image2 stays centred on half of the 1000-pixel width.
    EXPECT_EQ(window->Image2->x(), 500 - window->Image2->width() / 2);
}

}  // namespace
