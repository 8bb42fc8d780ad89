/*
 * Checks how the reporting-format table maps the keywords of a report text to column positions,
 * and the pieces of a units text to unit positions. It also checks how the configuration model
 * feeds that table. readFrom builds a scripted sensor interface from a profile and connects the
 * model with the profile identity less its first three characters. It then reads the device
 * settings through that interface, and only then attaches the table, so parsing runs with the
 * sensor's settings already in the model. The column getters return ERR_NONE with a position, or
 * ERR_FIELD_NOT_IN_FORMAT leaving their outputs untouched, which the -99 sentinels detect.
 */
#include <gtest/gtest.h>

#include <memory>

#include "config/config.h"
#include "config/reportingFormat.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinting.h"
#include "fixtures/scriptedInterface.h"
#include "fixtures/sensorProfiles.h"

// Lets gtest print a FieldUnit as {measurement, unitId} when a comparison fails.
void PrintTo(const FieldUnit& unit, std::ostream* os) {
    *os << '{' << unit.measurement.toStdString() << ", " << unit.unitId << '}';
}

namespace {

const QString kPresetReport = TFormConfig::PresetReport;
const QString kPresetUnits = TFormConfig::PresetUnits;

// A configuration read from a sensor profile, with its reporting-format table.
class ReportingFormat : public ::testing::Test {
protected:
    void readFrom(const SensorProfile& profile) {
        io = std::make_unique<ScriptedInterface>(profile);
        // mid(3) drops the first three characters of the profile's identity before it reaches the
        // model.
        config.SetConnection(MODE_CONNECTED, QString::fromLatin1(profile.identity).mid(3));
        config.SetInterface(io.get());
        // An assertion: if reading the settings fails, the test stops before the table is
        // attached.
        ASSERT_TRUE(config.ReadDeviceSettings());
        config.SetReportingFormat(&table);
    }
    // A sensor whose REPORT and UNITS answers do not match: the preset format stays.
    void readPreset() {
        SensorProfile profile = SensorProfiles::presetWind();
        // The answers are built as "KEY = value" lines, the form that StripResponseKey reduces to
        // the value.
        profile.answers["REPORT"] = {QByteArray("REPORT = ") + kPresetReport.toLatin1()};
        profile.answers["UNITS"] = {QByteArray("UNITS = ") + kPresetUnits.toLatin1()};
        readFrom(profile);
    }
    int column(ReportField field) const {
        // Any error becomes -1, so case tables can write -1 for an absent field whatever the
        // result code.
        int value = -99;
        return table.GetColumn(field, value) == ERR_NONE ? value : -1;
    }
    FieldUnit unit(ReportField field) const {
        int value = -99;
        // On failure GetColumn is expected to leave the unit as {"untouched", -99}, so a failed
        // lookup shows up as that value.
        FieldUnit result{"untouched", -99};
        table.GetColumn(field, value, result);
        return result;
    }

    FakeMainWindow mainWindow;
    TFormConfig config;
    // Built with no parent and the model above it. Declared after config, so config exists when
    // the table is constructed.
    TfrmReportingFormat table{nullptr, &config};
    std::unique_ptr<ScriptedInterface> io;
};

TEST_F(ReportingFormat, PresetFormatGivesTheDocumentedColumns) {
    readPreset();
    ASSERT_EQ(config.Report(), kPresetReport);
    ASSERT_EQ(config.Units(), kPresetUnits);
    SystemDebugCapture debug;
    // The capture starts just before applying, so only lines written by ApplyReportFormat are
    // compared below.
    ASSERT_EQ(config.ApplyReportFormat(), ERR_NONE);
    EXPECT_EQ(table.GetColumnCount(), 10);
    // One debug line per symbol compared, in table order.
    EXPECT_EQ(debug.lines(), QStringList({"MS", "HPA", "C", "C"}));

    int col = -1;
    FieldUnit u;
    // Present fields sit at columns 1 to 6 and 8 of the preset text. Each unit is position 0 of
    // its measurement, taken from the piece at the same position in the preset units text.
    EXPECT_EQ(table.GetDirColumn(col), ERR_NONE);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(table.GetSpeedColumn(col, u), ERR_NONE);
    EXPECT_EQ(col, 2);
    EXPECT_EQ(u, (FieldUnit{"SPEED", 0}));
    EXPECT_EQ(table.GetPressColumn(col, u), ERR_NONE);
    EXPECT_EQ(col, 3);
    EXPECT_EQ(u, (FieldUnit{"PRESS", 0}));
    EXPECT_EQ(table.GetHumidColumn(col), ERR_NONE);
    EXPECT_EQ(col, 4);
    EXPECT_EQ(table.GetTempColumn(col, u), ERR_NONE);
    EXPECT_EQ(col, 5);
    EXPECT_EQ(u, (FieldUnit{"TEMP", 0}));
    EXPECT_EQ(table.GetDewpointColumn(col, u), ERR_NONE);
    EXPECT_EQ(col, 6);
    EXPECT_EQ(u, (FieldUnit{"TEMP", 0}));
    EXPECT_EQ(table.GetStatusColumn(col), ERR_NONE);
    EXPECT_EQ(col, 8);
    EXPECT_TRUE(table.IsHumidPresent());
    EXPECT_TRUE(table.IsStatusPresent());

    const ReportField present[] = {ReportField::Dir,   ReportField::Speed, ReportField::Press,
                                   ReportField::Humid, ReportField::Temp,  ReportField::Dewpoint,
                                   ReportField::Status};
    // Every row of the field table not listed above must be absent. Both GetColumn overloads must
    // then leave the column and the unit exactly as given.
    for (const ReportFieldDescriptor& row : reportFieldTable) {
        if (std::find(std::begin(present), std::end(present), row.field) != std::end(present)) {
            continue;
        }
        int untouched = -99;
        FieldUnit untouchedUnit{"x", -99};
        EXPECT_EQ(table.GetColumn(row.field, untouched), ERR_FIELD_NOT_IN_FORMAT) << row.keyword;
        EXPECT_EQ(table.GetColumn(row.field, untouched, untouchedUnit), ERR_FIELD_NOT_IN_FORMAT);
        EXPECT_EQ(untouched, -99);
        EXPECT_EQ(untouchedUnit, (FieldUnit{"x", -99}));
        EXPECT_FALSE(table.IsPresent(row.field)) << row.keyword;
    }
    // The preset format holds no analog or digital input columns.
    for (int n = 0; n < TfrmReportingFormat::InputCount; ++n) {
        EXPECT_FALSE(table.IsAnalogPresent(n));
        EXPECT_FALSE(table.IsDigitalPresent(n));
    }
}

TEST_F(ReportingFormat, KeywordsAreFoundWhateverTheirSpelling) {
    readPreset();
    struct Case {
        const char* format;
        ReportField field;
        int column;
    };
    // The rows trace several rules. Letter case and blanks inside a piece are ignored. The first
    // occurrence of a keyword wins. An alternative keyword such as PRESSURE or RH is found. The
    // main keyword outranks its alternative even when it comes later: "PRESSURE,PRESS" gives
    // column 1. Matching is whole-piece only, so CGDIR is not GDIR and PRESSURES is not PRESS.
    const Case cases[] = {
        {"NODE,temp,CHECK", ReportField::Temp, 1},
        {"NODE, S P E E D ,CHECK", ReportField::Speed, 1},
        {"SPEED,DIR,SPEED", ReportField::Speed, 0},
        {"PRESSURE,PRESS", ReportField::Press, 1},
        {"NODE,pressure", ReportField::Press, 1},
        {"RH,HUMID", ReportField::Humid, 1},
        {"NODE,rh", ReportField::Humid, 1},
        {"NODE,CGDIR", ReportField::CGDir, 1},
        {"NODE,CGDIR", ReportField::GDir, -1},
        {"GDIR", ReportField::GDir, 0},
        {"GDIR", ReportField::CGDir, -1},
        {"NODE,PITCH,U-AXIS", ReportField::Pitch, 1},
        {"NODE,PITCH,U-AXIS", ReportField::UAxis, 2},
        {"NODE,PRESSURES", ReportField::Press, -1},
        {"", ReportField::Speed, -1},
    };
    for (const Case& c : cases) {
        // The units text is empty and the result is not checked; only the columns matter here.
        table.Parse(c.format, "");
        EXPECT_EQ(column(c.field), c.column) << c.format << " " << describe(c.field).keyword;
        EXPECT_EQ(table.IsPresent(c.field), c.column >= 0) << c.format;
    }
}

TEST_F(ReportingFormat, UnitsComeFromTheSamePosition) {
    readPreset();
    // The "-" piece sits under NODE. FURLONG is no SPEED unit, so Speed gets position -1. F is
    // position 2 of TEMP.
    EXPECT_EQ(table.Parse("NODE,SPEED,TEMP", "-,FURLONG,F"), ERR_NONE);
    EXPECT_TRUE(table.IsSpeedPresent());
    EXPECT_EQ(unit(ReportField::Speed), (FieldUnit{"SPEED", -1}));
    EXPECT_EQ(unit(ReportField::Temp), (FieldUnit{"TEMP", 2}));

    // The wind axes carry SPEED's unit whatever their own piece says.
    EXPECT_EQ(table.Parse("SPEED,U-AXIS,V-AXIS,W-AXIS", "KTS,MS,MPH,KPH"), ERR_NONE);
    // Every axis gets position 1, the unit of the KTS piece under SPEED.
    EXPECT_EQ(unit(ReportField::UAxis), (FieldUnit{"SPEED", 1}));
    EXPECT_EQ(unit(ReportField::VAxis), (FieldUnit{"SPEED", 1}));
    EXPECT_EQ(unit(ReportField::WAxis), (FieldUnit{"SPEED", 1}));
    // Without a SPEED column each axis keeps the unit of its own piece.
    EXPECT_EQ(table.Parse("U-AXIS,V-AXIS", "MPH,KPH"), ERR_NONE);
    // MPH gives SPEED position 2 and KPH gives position 3.
    EXPECT_EQ(unit(ReportField::UAxis), (FieldUnit{"SPEED", 2}));
    EXPECT_EQ(unit(ReportField::VAxis), (FieldUnit{"SPEED", 3}));
}

TEST_F(ReportingFormat, ShortUnitsTextGivesAnErrorResultNotAnException) {
    readPreset();
    SystemDebugCapture debug;
    int result = -1;
    // Four columns but only two unit pieces: Parse returns ERR_REPORT_FIELD_COUNT instead of
    // throwing. The log counts columns from 1, so TEMP at index 3 is "column 4".
    EXPECT_NO_THROW(result = table.Parse("NODE,SPEED,DIR,TEMP", "-,MS"));
    EXPECT_EQ(result, ERR_REPORT_FIELD_COUNT);
    EXPECT_TRUE(debug.contains("UNITS has no unit for column 4 (TEMP)."));
    // Columns are still filled after the count error. Only the unit lookups past the last piece
    // get -1.
    EXPECT_EQ(unit(ReportField::Speed), (FieldUnit{"SPEED", 0}));
    EXPECT_EQ(column(ReportField::Temp), 3);
    EXPECT_EQ(unit(ReportField::Temp), (FieldUnit{"TEMP", -1}));
    EXPECT_EQ(column(ReportField::Dir), 2);

    config.SetReport("NODE,TEMP");  // the units text still holds "-,MS,MS,HPA,%,C,C"
    // Two columns against seven unit pieces is accepted: extra pieces are allowed.
    EXPECT_EQ(config.ApplyReportFormat(), ERR_NONE);
    config.SetReport("A,B,C,D,E,F,G,TEMP");
    // Eight columns against seven pieces gives the count error again.
    EXPECT_EQ(config.ApplyReportFormat(), ERR_REPORT_FIELD_COUNT);
}

TEST_F(ReportingFormat, AtMostFiftyPiecesAreRead) {
    readPreset();
    QStringList fields;
    for (int i = 1; i <= 60; ++i) fields << QStringLiteral("X%1").arg(i);
    // fields[49] is the fiftieth piece, inside the limit, so DIR is found at 49. SPEED and TEMP
    // lie past it and are not found.
    fields[49] = "DIR";    // 50th
    fields[50] = "SPEED";  // 51st
    fields[59] = "TEMP";
    table.Parse(fields.join(','), "");
    EXPECT_EQ(column(ReportField::Dir), 49);
    EXPECT_EQ(column(ReportField::Speed), -1);
    EXPECT_EQ(column(ReportField::Temp), -1);
    EXPECT_EQ(table.GetColumnCount(), 10);  // the model's field list, not the format

    struct Case {
        QString text;
        QStringList pieces;
    };
    // SplitPieces keeps a trailing empty piece, and an empty text gives one empty piece. This
    // differs from SplitString, which drops the last empty piece.
    const Case cases[] = {
        {"A,B,", {"A", "B", ""}},
        {"", {""}},
        {"A,,B", {"A", "", "B"}},
        {",", {"", ""}},
    };
    for (const Case& c : cases) {
        EXPECT_EQ(TfrmReportingFormat::SplitPieces(c.text), c.pieces) << c.text.toStdString();
    }
    // Sixty pieces come back as only the first fifty.
    EXPECT_EQ(TfrmReportingFormat::SplitPieces(fields.join(',')), fields.mid(0, 50));
    EXPECT_EQ(TfrmReportingFormat::SplitPieces(fields.mid(0, 50).join(',')).size(), 50);
}

TEST_F(ReportingFormat, InputsTakeTheirUnitsFromTheirSensorTypes) {
    // In this profile the units of input columns come from the sensor types configured for the
    // inputs, and there are nine columns.
    readFrom(SensorProfiles::substitutedInputs());
    ASSERT_EQ(config.ApplyReportFormat(), ERR_NONE);
    EXPECT_EQ(table.GetColumnCount(), 9);

    struct Case {
        bool analog;
        int input;
        int column;
        FieldUnit unit;
        const char* text;
    };
    // The unit text is the piece of the units text at the input's column. The FieldUnit comes from
    // the input's sensor type: DEPTH and RAIN at position 0, TEMP at position 2.
    const Case cases[] = {
        {true, 0, 4, {"DEPTH", 0}, "MM"},
        {true, 1, 5, {"TEMP", 2}, "F"},
        {false, 0, 6, {"RAIN", 0}, "MM"},
    };
    for (const Case& c : cases) {
        int col = -1;
        FieldUnit u;
        EXPECT_EQ(c.analog ? table.GetAnalogColumn(c.input, col, u)
                           : table.GetDigitalColumn(c.input, col, u),
                  ERR_NONE);
        EXPECT_EQ(col, c.column);
        EXPECT_EQ(u, c.unit);
        EXPECT_EQ(c.analog ? table.GetAnalogUnitText(c.input) : table.GetDigitalUnitText(c.input),
                  c.text);
    }
    EXPECT_EQ(unit(ReportField::Speed), (FieldUnit{"SPEED", 1}));

    // These indexes have no analog input in this format. For 2 the digital check uses 1, another
    // digital input absent here. Outputs must stay at their -99 sentinels, and the unit text is
    // empty.
    for (const int outside : {-1, 2, 10}) {
        int col = -99;
        FieldUnit u{"x", -99};
        EXPECT_EQ(table.GetAnalogColumn(outside, col, u), ERR_FIELD_NOT_IN_FORMAT);
        EXPECT_EQ(table.GetDigitalColumn(outside == 2 ? 1 : outside, col, u),
                  ERR_FIELD_NOT_IN_FORMAT);
        EXPECT_EQ(col, -99);
        EXPECT_EQ(u, (FieldUnit{"x", -99}));
        EXPECT_FALSE(table.IsAnalogPresent(outside));
        EXPECT_EQ(table.GetAnalogUnitText(outside), "");
    }
}

TEST_F(ReportingFormat, AnInputPresentThenAbsent) {
    readFrom(SensorProfiles::substitutedInputs());
    // Input keywords are matched without regard to case and counted from 1: AN3 is analog 2, an10
    // is analog 9 and DIG10 is digital 9.
    EXPECT_EQ(table.Parse("NODE,AN3,an10,DIG10,CHECK", "-,V,MA,CT,-"), ERR_NONE);
    EXPECT_TRUE(table.IsAnalogPresent(2));
    EXPECT_TRUE(table.IsAnalogPresent(9));
    EXPECT_TRUE(table.IsDigitalPresent(9));
    int col = -1;
    FieldUnit u;
    ASSERT_EQ(table.GetAnalogColumn(2, col, u), ERR_NONE);
    EXPECT_EQ(col, 1);
    EXPECT_EQ(u, (FieldUnit{"", -1}));  // AN3 has no configured sensor type
    EXPECT_EQ(table.GetAnalogUnitText(2), "V");

    // A second Parse without AN3 clears its presence and column, but keeps the unit text from the
    // earlier Parse.
    EXPECT_EQ(table.Parse("NODE,AN1,CHECK", "-,MM,-"), ERR_NONE);
    EXPECT_FALSE(table.IsAnalogPresent(2));
    col = -99;
    EXPECT_EQ(table.GetAnalogColumn(2, col, u), ERR_FIELD_NOT_IN_FORMAT);
    EXPECT_EQ(col, -99);
    EXPECT_EQ(table.GetAnalogUnitText(2), "V");  // kept from the last Parse that had it
    EXPECT_TRUE(table.IsAnalogPresent(0));
}

TEST_F(ReportingFormat, ClearDropsOnlyThePresenceFlags) {
    readPreset();
    table.Parse(kPresetReport, kPresetUnits);
    // Clear removes presence only. The column count still follows the model's field list.
    table.Clear();
    EXPECT_FALSE(table.IsSpeedPresent());
    int col = -99;
    EXPECT_EQ(table.GetDirColumn(col), ERR_FIELD_NOT_IN_FORMAT);
    EXPECT_EQ(table.GetColumnCount(), 10);
}

TEST(ReportingFormatWithoutTable, ApplyReportsTheMissingTable) {
    FakeMainWindow mainWindow;
    TFormConfig config;
    // No table was ever attached to this model, so applying reports the missing table rather than
    // a parse error.
    config.SetConnection(MODE_DISCONNECTED, "");
    EXPECT_EQ(config.ApplyReportFormat(), ERR_BAD_REP_FORMAT_HANDLE);
}

TEST(ReportFieldTable, EveryKeywordOnce) {
    QStringList keywords;
    // Each main keyword is checked against all earlier keywords and alternatives. A non-empty
    // alternative joins the list too, so a later main keyword may not repeat it.
    for (const ReportFieldDescriptor& row : reportFieldTable) {
        EXPECT_FALSE(keywords.contains(row.keyword)) << row.keyword;
        keywords << row.keyword;
        if (row.alternative[0]) keywords << row.alternative;
    }
    EXPECT_EQ(reportFieldCount, 60u);
    EXPECT_STREQ(describe(ReportField::GustSpeed).keyword, "GSPEED");
    EXPECT_STREQ(describe(ReportField::PrecipI).measurement, "PRECIPINTENSITY");
    EXPECT_FALSE(describe(ReportField::Pitch).hasPresenceOperation);
    EXPECT_EQ(describe(ReportField::ZOrient).kind, FieldKind::Orientation);
}

}  // namespace
