/*
 * Tests how panels are planned from a report's field list: PlanPanels walks the fields in order
 * and returns one PanelPlan, with kind, gauge range and dial flag, for each field that gets a
 * panel, while PlanPanel plans a single field. Keywords pick a fixed row, and AN and DIG inputs
 * take their kind from the configured sensor type, which FindSensorTypePanel looks up;
 * PanelClassName gives the widget class for each kind.
 */
#include <gtest/gtest.h>

#include <QStringList>
#include <vector>

#include "display/panelFactory.h"

namespace {

struct Expected {
    const char* field;
    PanelKind kind;
    double rangeMin;
    double rangeMax;
    bool dial;
};

// Splits on commas alone, so no spaces enter the names; a leading space would stop a keyword from
// matching.
QStringList fieldsOf(const char* report) {
    return QString::fromLatin1(report).split(QLatin1Char(','));
}

// Plans must match in count and in order, field by field.
void expectPlans(const std::vector<PanelPlan>& plans, const std::vector<Expected>& expected) {
    ASSERT_EQ(plans.size(), expected.size());
    for (size_t i = 0; i < plans.size(); ++i) {
        SCOPED_TRACE(expected[i].field);
        EXPECT_EQ(plans[i].field, QLatin1String(expected[i].field));
        EXPECT_EQ(plans[i].kind, expected[i].kind);
        EXPECT_EQ(plans[i].rangeMin, expected[i].rangeMin);
        EXPECT_EQ(plans[i].rangeMax, expected[i].rangeMax);
        EXPECT_EQ(plans[i].dial, expected[i].dial);
    }
}

PanelInputs threeAnalogTwoDigital() {
    PanelInputs inputs;
    inputs.analog = {{QStringLiteral("DEPTH"), 0, 5000},
                     {QStringLiteral("RAIN"), -10, 30},
                     {QStringLiteral("WIND"), 0, 10}};
    inputs.digitalTypes = {QStringLiteral("RAIN"), QStringLiteral("TEMP")};
    return inputs;
}

TEST(PanelPlanning, PresetReportGivesSixPanelsInReportOrder) {
    // NODE, VOLT and CHECK get no panel, and DEWPOINT gets none while TEMP is present; the other
    // fields keep report order.
    expectPlans(PlanPanels(fieldsOf("NODE,DIR,SPEED,PRESS,RH,TEMP,DEWPOINT,VOLT,STATUS,CHECK"), {}),
                {{"DIR", PanelKind::DirDial, 0, 0, true},
                 {"SPEED", PanelKind::SpeedDial, 0, 60, true},
                 {"PRESS", PanelKind::Pressure, 600, 1100, false},
                 {"RH", PanelKind::Humid, 0, 100, false},
                 {"TEMP", PanelKind::Temp, -35, 70, false},
                 {"STATUS", PanelKind::Status, 0, 0, false}});
}

TEST(PanelPlanning, DewPointHasItsOwnPanelOnlyWithoutTemperature) {
    // Without TEMP, DEWPOINT gets a Dewpoint panel with the temperature range -35..70.
    expectPlans(PlanPanels(fieldsOf("NODE,DIR,SPEED,PRESS,RH,DEWPOINT,VOLT,STATUS,CHECK"), {}),
                {{"DIR", PanelKind::DirDial, 0, 0, true},
                 {"SPEED", PanelKind::SpeedDial, 0, 60, true},
                 {"PRESS", PanelKind::Pressure, 600, 1100, false},
                 {"RH", PanelKind::Humid, 0, 100, false},
                 {"DEWPOINT", PanelKind::Dewpoint, -35, 70, false},
                 {"STATUS", PanelKind::Status, 0, 0, false}});
    // The temperature after the dew point still takes the dew point onto its panel.
    expectPlans(PlanPanels(fieldsOf("DEWPOINT,TEMP"), {}),
                {{"TEMP", PanelKind::Temp, -35, 70, false}});
}

TEST(PanelPlanning, KeywordsMatchExactlyWithTheirRowsRangeAndDialFlag) {
    const Expected rows[] = {
        {"WBGTD", PanelKind::Temp, -35, 70, false},
        {"AH", PanelKind::Humid, 0, 100, false},
        {"AIRDENS", PanelKind::Humid, 0, 2, false},
        {"PSTN", PanelKind::Pressure, 600, 1100, false},
        {"CGSPEED", PanelKind::SpeedDial, 0, 60, true},
        {"CGDIR", PanelKind::DirDial, 0, 0, true},
        {"V-AXIS", PanelKind::SpeedDial, -30, 30, false},
        {"W-AXIS", PanelKind::SpeedDial, -10, 10, false},
        {"PRT", PanelKind::Temp, -35, 70, false},
        {"PRECIPT", PanelKind::Rain, 0, 0, false},
        {"PRECIPI", PanelKind::PrecipIntensity, 0, 0, false},
        {"PRECIPS", PanelKind::PrecipStatus, 0, 0, false},
        {"SUNP", PanelKind::Status, 0, 0, false},
        {"SOLARRAD", PanelKind::Solar, 0, 0, false},
        {"SOLARHOURS", PanelKind::SolarHours, 0, 0, false},
        {"ROLL", PanelKind::Tilt, 0, 0, false},
        {"ZORIENT", PanelKind::Status, 0, 0, false},
        {"USERINF", PanelKind::Status, 0, 0, false},
    };
    for (const Expected& row : rows) {
        SCOPED_TRACE(row.field);
        const std::optional<PanelPlan> plan = PlanPanel(QLatin1String(row.field), false, {});
        ASSERT_TRUE(plan);
        expectPlans({*plan}, {row});
    }
    // Matching is exact and case-sensitive, so lower case and a leading space fail, and report
    // fields such as NODE and HEATSTAT never get a panel.
    for (const char* field : {"temp", "NODE", "VOLT", "CHECK", "HEATSTAT", " TEMP", "LEVEL"}) {
        EXPECT_FALSE(PlanPanel(QLatin1String(field), false, {})) << field;
    }
}

TEST(PanelPlanning, InputsGetPanelsByTheirSensorTypeWithinTheConfiguredCount) {
    // AN4 and DIG3 lie beyond the three analog and two digital inputs configured, an1 and AN01 are
    // not input names, and AN3, though configured, gets no panel for its WIND type. Rain replaces
    // the configured -10..30 with 0..200, while depth keeps 0..5000.
    expectPlans(
        PlanPanels(fieldsOf("AN1,AN2,AN3,AN4,DIG1,DIG2,DIG3,an1,AN01"), threeAnalogTwoDigital()),
        {{"AN1", PanelKind::Depth, 0, 5000, false},
         {"AN2", PanelKind::Rain, 0, 200, false},  // rain: 0 to 200 for both kinds
         {"DIG1", PanelKind::Rain, 0, 200, false},
         {"DIG2", PanelKind::Temp, 0, 0, false}});  // digital inputs have no range
}

TEST(PanelPlanning, NoInputAboveTenWhateverTheConfiguredCount) {
    PanelInputs inputs;
    // Twelve configured inputs still stop at AN10, since AN11 and AN12 are not input names.
    inputs.analog.assign(12, {QStringLiteral("SPEED"), 0, 40});
    const std::vector<PanelPlan> plans = PlanPanels(fieldsOf("AN10,AN11,AN12"), inputs);
    ASSERT_EQ(plans.size(), 1u);
    EXPECT_EQ(plans[0].field, QStringLiteral("AN10"));
    EXPECT_EQ(plans[0].kind, PanelKind::SpeedDial);
    EXPECT_FALSE(plans[0].dial) << "input panels never count as dials";
}

TEST(PanelPlanning, SensorTypesCompareExactly) {
    EXPECT_EQ(FindSensorTypePanel(QStringLiteral("CUSTOM"))->kind, PanelKind::Custom);
    EXPECT_EQ(FindSensorTypePanel(QStringLiteral("SOLAR"))->kind, PanelKind::Solar);
    // Sensor types also match only in exact case, and an empty type finds nothing.
    EXPECT_FALSE(FindSensorTypePanel(QStringLiteral("custom")));
    EXPECT_FALSE(FindSensorTypePanel(QString()));
}

TEST(PanelPlanning, EveryKindNamesItsPanelClass) {
    EXPECT_EQ(PanelClassName(PanelKind::Temp), QStringLiteral("TfrmTempDisplay"));
    EXPECT_EQ(PanelClassName(PanelKind::SolarHours), QStringLiteral("TfrmSolarHours"));
    EXPECT_EQ(PanelClassName(PanelKind::PrecipStatus), QStringLiteral("TfrmPrecipStatusDisplay"));
}

}  // namespace
