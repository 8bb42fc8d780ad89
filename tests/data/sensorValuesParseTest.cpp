// What a parsed data line gives through the store's getters.
#include <optional>

#include "liveDataFixture.h"

namespace {

// Split on commas this gives ten pieces, the last one empty after the trailing comma, which
// matches the ten columns that SetUp asserts. The getters read DIR 45, SPEED 2.31, PRESS 1013.2,
// RH 45, TEMP 21.3, DEWPOINT 8.9 and STATUS "0000" from it.
const QByteArray GoodPayload = "Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,";

// The getters of the preset format, read with outputs that show whether they were touched.
struct PresetReading {
    int dirResult, speedResult, pressResult, humidResult, tempResult, dewResult, statusResult;
    // -1 is the mark of an output the getter did not write, and expectNumber checks for it on
    // every failed read.
    double dir = -1, speed = -1, press = -1, humid = -1, temp = -1, dew = -1;
    // {"untouched", -9} is the mark that expectUnit looks for when a getter fails.
    FieldUnit speedUnit{"untouched", -9}, pressUnit{"untouched", -9}, tempUnit{"untouched", -9},
        dewUnit{"untouched", -9};
    QString status = QStringLiteral("untouched");

    // Every getter is called once, straight after the parse, and its result code and outputs are
    // kept for the checks.
    explicit PresetReading(const TfrmSensorValues& store) {
        dirResult = store.GetDir(dir);
        speedResult = store.GetSpeed(speed, speedUnit);
        pressResult = store.GetPress(press, pressUnit);
        humidResult = store.GetHumid(humid);
        tempResult = store.GetTemp(temp, tempUnit);
        dewResult = store.GetDewpoint(dew, dewUnit);
        statusResult = store.GetStatus(status);
    }
};

// An expected number: its value, or none for ERR_NO_VALID_VALUE.
using Maybe = std::optional<double>;

// A missing expectation needs ERR_NO_VALID_VALUE and an output still at -1. A getter that fails
// must not write its output.
void expectNumber(int result, double value, Maybe expected, const char* name) {
    if (expected) {
        EXPECT_EQ(result, ERR_NONE) << name;
        EXPECT_DOUBLE_EQ(value, *expected) << name;
    } else {
        EXPECT_EQ(result, ERR_NO_VALID_VALUE) << name;
        EXPECT_EQ(value, -1) << name << " output touched";
    }
}

void expectUnit(int result, const FieldUnit& unit, const FieldUnit& expected, const char* name) {
    // This keys on the getter's result, not on the test case, so a unit is compared only when a
    // value was given.
    if (result == ERR_NONE) {
        EXPECT_TRUE(unit == expected)
            << name << " unit " << unit.measurement.toStdString() << "," << unit.unitId;
    } else {
        EXPECT_TRUE(unit == (FieldUnit{"untouched", -9})) << name << " unit touched";
    }
}

class PresetLines : public LiveData {
protected:
    void SetUp() override {
        LiveData::SetUp();
        useProfile(SensorProfiles::presetWind());
        // The field-count cases depend on this width: "1013,2" or an extra "X," makes eleven
        // pieces, and dropping "+12.1," makes nine.
        ASSERT_EQ(table.GetColumnCount(), 10);
    }
};

// Each case is checked against every getter. The "# fields" and "empty fields" cases show that "#"
// and an empty field mark only their own column invalid. In the non-finite case only "-021.30"
// reads, and nan, inf, 1e999, 0x2D and 8.9V all count as no value.
TEST_F(PresetLines, TableOfLinesGivesExactlyTheGetterResults) {
    struct Case {
        const char* name;
        QString line;
        int parseResult;
        Maybe dir, speed, press, humid, temp, dew;
        std::optional<QString> status;
    };
    // An empty optional expects ERR_NO_VALID_VALUE for that column.
    const Maybe none;
    const Case cases[] = {
        {"good line", queued(GoodPayload), ERR_NONE, 45, 2.31, 1013.2, 45, 21.3, 8.9, "0000"},
        {"LF of the previous line before STX", queued(GoodPayload, "\n"), ERR_NONE, 45, 2.31,
         1013.2, 45, 21.3, 8.9, "0000"},
        {"garbage before STX",
         queued(GoodPayload,
                "\n\x7f"
                "ab,c,d\x03"),
         ERR_NONE, 45, 2.31, 1013.2, 45, 21.3, 8.9, "0000"},
        {"trailing comma after the checksum", queued(GoodPayload) + ",", ERR_NONE, 45, 2.31, 1013.2,
         45, 21.3, 8.9, "0000"},
        {"# fields", queued("Q,#,002.31,#,045.0,+021.30,#,+12.1,0000,"), ERR_NONE, none, 2.31, none,
         45, 21.3, none, "0000"},
        {"empty fields", queued("Q,,002.31,1013.2,,+021.30,+008.90,+12.1,,"), ERR_NONE, none, 2.31,
         1013.2, none, 21.3, 8.9, std::nullopt},
        {"comma as decimal separator",
         queued("Q,045,002.31,1013,2,045.0,-021.30,+008.90,+12.1,0000,"), ERR_REPORT_FIELD_COUNT,
         none, none, none, none, none, none, std::nullopt},
        {"non-finite and foreign numbers", queued("Q,nan,inf,1e999,0x2D,-021.30,8.9V,+12.1,OK,"),
         ERR_NONE, none, none, none, none, -21.3, none, "OK"},
        {"short line", queued("Q,045,002.31,1013.2,045.0,+021.30,+008.90,0000,"),
         ERR_REPORT_FIELD_COUNT, none, none, none, none, none, none, std::nullopt},
        {"long line", queued("Q,045,002.31,1013.2,045.0,+021.30,+008.90,+12.1,0000,X,"),
         ERR_REPORT_FIELD_COUNT, none, none, none, none, none, none, std::nullopt},
        {"no STX: split whole",
         QString::fromLatin1(GoodPayload + "\x03"
                                           "2C"),
         ERR_NONE, 45, 2.31, 1013.2, 45, 21.3, 8.9, "0000"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        // A fresh store with no queue is used for each case, so ParseLine is driven directly.
        auto store = makeStore(nullptr);
        // Values of an earlier line never show through.
        ASSERT_EQ(store->ParseLine(queued(GoodPayload)), ERR_NONE);
        // The field-count cases expect every getter to be invalid, even though the good line
        // parsed just before had filled them all.
        EXPECT_EQ(store->ParseLine(c.line), c.parseResult);
        const PresetReading got(*store);
        expectNumber(got.dirResult, got.dir, c.dir, "DIR");
        expectNumber(got.speedResult, got.speed, c.speed, "SPEED");
        expectNumber(got.pressResult, got.press, c.press, "PRESS");
        expectNumber(got.humidResult, got.humid, c.humid, "RH");
        expectNumber(got.tempResult, got.temp, c.temp, "TEMP");
        expectNumber(got.dewResult, got.dew, c.dew, "DEWPOINT");
        // The dew point shares the TEMP unit with the temperature.
        expectUnit(got.speedResult, got.speedUnit, {"SPEED", 0}, "SPEED");
        expectUnit(got.pressResult, got.pressUnit, {"PRESS", 0}, "PRESS");
        expectUnit(got.tempResult, got.tempUnit, {"TEMP", 0}, "TEMP");
        expectUnit(got.dewResult, got.dewUnit, {"TEMP", 0}, "DEWPOINT");
        // An empty STATUS field counts as no value here, the same as an empty number field.
        if (c.status) {
            EXPECT_EQ(got.statusResult, ERR_NONE);
            EXPECT_EQ(got.status, *c.status);
        } else {
            EXPECT_EQ(got.statusResult, ERR_NO_VALID_VALUE);
            EXPECT_EQ(got.status, QStringLiteral("untouched"));
        }
    }
}

// Every keyword of the field table must be valid exactly when the format holds it. The getters of
// keywords that the preset omits must fail and leave their output alone.
TEST_F(PresetLines, KeywordsOutsideTheFormatAreNeverValid) {
    auto store = makeStore(nullptr);
    ASSERT_EQ(store->ParseLine(queued(GoodPayload)), ERR_NONE);
    for (const ReportFieldDescriptor& row : reportFieldTable) {
        EXPECT_EQ(store->Values().isValid(row.field), store->IsPresent(row.field)) << row.keyword;
    }
    double value = -1;
    FieldUnit unit;
    EXPECT_EQ(store->GetCDir(value), ERR_NO_VALID_VALUE);
    EXPECT_EQ(store->GetUAxis(value, unit), ERR_NO_VALID_VALUE);
    EXPECT_EQ(store->GetPitch(value), ERR_NO_VALID_VALUE);
    EXPECT_EQ(store->GetAnalog(0, value, unit), ERR_NO_VALID_VALUE);
    EXPECT_EQ(store->GetDigital(0, value, unit), ERR_NO_VALID_VALUE);
    // The five failed getters above share this one variable, so -1 here proves that none of them
    // wrote it.
    EXPECT_EQ(value, -1);
}

TEST_F(PresetLines, WrongFieldCountWritesItsDebugLine) {
    auto store = makeStore(nullptr);
    // "Q,045" splits into two pieces against ten columns.
    EXPECT_EQ(store->ParseLine(queued("Q,045")), ERR_REPORT_FIELD_COUNT);
    EXPECT_TRUE(debugOutput.contains("ERR_REPORT_FIELD_COUNT"));
}

TEST_F(LiveData, NoFormatTableGives16AndNothingValid) {
    useProfile(SensorProfiles::presetWind());
    // Null handles leave the store without a format table, so parsing fails at once and no getter
    // has a value.
    TfrmSensorValues store(nullptr, nullptr, nullptr, nullptr, mainWindow.GetLanguage());
    EXPECT_EQ(store.ParseLine(queued(GoodPayload)), ERR_BAD_REP_FORMAT_HANDLE);
    EXPECT_TRUE(debugOutput.contains("ERR_BAD_REP_FORMAT_HANDLE"));
    double dir = -1;
    EXPECT_EQ(store.GetDir(dir), ERR_NO_VALID_VALUE);
    EXPECT_FALSE(store.IsDirPresent());
}

// The readers of the kinds that are not plain numbers.
TEST_F(LiveData, YesNoOrientationAndTextReaders) {
    // Every column has the unit "-". STATUS is absent here, and CHECK takes the last piece.
    useFormat("NODE,PRECIPS,ZORIENT,USERINF,WINDSTAT,HEATSTAT,CHECK", "-,-,-,-,-,-,-");
    struct Case {
        const char* payload;
        std::optional<bool> precips;
        std::optional<QString> orientation, user, wind, heat;
    };
    const auto none = std::nullopt;
    // By these cases, "Y" and "NY" read as yes, while "N" and lowercase "y" read as no, and only
    // an empty PRECIPS is invalid. ZORIENT gives UP for 1 and 5 and DOWN for 0 and -3, but "1.0",
    // "UP" and an empty field are invalid. USERINF accepts an empty text, while WINDSTAT and
    // HEATSTAT do not.
    const Case cases[] = {
        {"Q,Y,1,hello,OK,ON,", true, "UP", "hello", "OK", "ON"},
        {"Q,NY,5,,,,", true, "UP", "", none, none},
        {"Q,N,0,x,A,B,", false, "DOWN", "x", "A", "B"},
        {"Q,y,-3,x,A,B,", false, "DOWN", "x", "A", "B"},
        {"Q,,1.0,x,A,B,", none, none, "x", "A", "B"},
        {"Q,Y,,x,A,B,", true, none, "x", "A", "B"},
        {"Q,Y,UP,x,A,B,", true, none, "x", "A", "B"},
    };
    // One store serves every case, so each line must replace the values of the line before. An
    // example is ZORIENT turning invalid after DOWN.
    auto store = makeStore(nullptr);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.payload);
        ASSERT_EQ(store->ParseLine(queued(c.payload)), ERR_NONE);
        bool yes = false;
        const int precipsResult = store->GetPrecipS(yes);
        EXPECT_EQ(precipsResult, c.precips ? ERR_NONE : ERR_NO_VALID_VALUE);
        // The bool has no untouched mark, so its value is compared only when a reading is
        // expected.
        if (c.precips) {
            EXPECT_EQ(yes, *c.precips);
        }
        const auto expectText = [](int result, const QString& text,
                                   const std::optional<QString>& expected) {
            EXPECT_EQ(result, expected ? ERR_NONE : ERR_NO_VALID_VALUE);
            EXPECT_EQ(text, expected ? *expected : QStringLiteral("untouched"));
        };
        QString orientation = QStringLiteral("untouched"), user = orientation, wind = orientation,
                heat = orientation;
        expectText(store->GetZOrient(orientation), orientation, c.orientation);
        expectText(store->GetUserInf(user), user, c.user);
        expectText(store->GetWindStat(wind), wind, c.wind);
        expectText(store->GetHeatStat(heat), heat, c.heat);
    }
}

TEST_F(LiveData, InputsCarryTheirConfiguredUnits) {
    // REPORT maps to NODE,DIR,SPEED,TEMP,AN1,AN2,DIG1,STATUS,CHECK.
    useProfile(SensorProfiles::substitutedInputs());
    ASSERT_TRUE(table.IsAnalogPresent(1));
    ASSERT_TRUE(table.IsDigitalPresent(0));
    auto store = makeStore(nullptr);
    // AN1 reads 1250.5 at index 0. AN2 is "#" at index 1 and stays invalid. DIG1 reads 3 at index
    // 0, and each carries the unit that the profile configures.
    ASSERT_EQ(store->ParseLine(queued("Q,045,010,+21.0,1250.5,#,3,0000,")), ERR_NONE);

    double value = -1;
    FieldUnit unit;
    EXPECT_EQ(store->GetAnalog(0, value, unit), ERR_NONE);
    EXPECT_DOUBLE_EQ(value, 1250.5);
    EXPECT_EQ(unit.measurement, QStringLiteral("DEPTH"));
    value = -1;
    EXPECT_EQ(store->GetAnalog(1, value, unit), ERR_NO_VALID_VALUE);
    EXPECT_EQ(value, -1);
    EXPECT_EQ(store->GetDigital(0, value, unit), ERR_NONE);
    EXPECT_DOUBLE_EQ(value, 3);
    EXPECT_EQ(unit.measurement, QStringLiteral("RAIN"));
    EXPECT_EQ(store->GetDigitalUnitText(0), QStringLiteral("MM"));
    // Both an index below zero and one far past the inputs give no value, report absence and leave
    // the output at -1.
    for (const int outside : {-1, 10}) {
        value = -1;
        EXPECT_EQ(store->GetAnalog(outside, value, unit), ERR_NO_VALID_VALUE);
        EXPECT_EQ(store->GetDigital(outside, value, unit), ERR_NO_VALID_VALUE);
        EXPECT_FALSE(store->IsAnalogPresent(outside));
        EXPECT_EQ(value, -1);
    }
}

}  // namespace
