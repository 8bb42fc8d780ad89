/*
 * Tests that load `.zcf` parameter files, checking what `TFormConfig` derives from them through
 * `SetConfigFromFile` and what `TfrmPreluneConfig` builds from them through `LoadConfigFile`. The
 * `ConfigFromFile` fixture gives a model a receiving connection first, then loads a sample. Its
 * checks cover the report, units, field list, analog and digital inputs, message mode, heating,
 * progress steps, debug lines and shown message boxes. The reader tests check the command lines
 * and identity text built from a file. They also check that repeated reads and getters leave the
 * answers and the XML unchanged. Table-driven tests cover the static helpers `ExpandReport`,
 * `UnitsKey` and `SplitAnalogInputCommand`.
 */
#include <gtest/gtest.h>

#include <QFile>
#include <QTemporaryDir>
#include <functional>
#include <tuple>

#include "config/config.h"
#include "config/preluneConfig.h"
#include "config/reportingFormat.h"
#include "fixtures/fakeMainWindow.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinting.h"

namespace {

// The source directory macro is joined to the literal at compile time, so `sample("full.zcf")`
// gives "<source dir>/tests/fixtures/zcf/full.zcf" whatever the working directory is.
QString sample(const char* name) {
    return QStringLiteral(NIMBALO_SOURCE_DIR "/tests/fixtures/zcf/") + QLatin1String(name);
}

class ConfigFromFile : public ::testing::Test {
protected:
    // Every test here starts from a model that already has a receiving connection to an unknown
    // device, so a file load never meets an unconnected model.
    ConfigFromFile() { config.SetConnection(MODE_RECEIVING, QStringLiteral("UNKNOWN_DEVICE")); }

    // The list is seeded with "stale", and no expected list contains it, so these tests also check
    // that `GetReportFields` replaces the list it is given instead of appending to it.
    QStringList fields() const {
        QStringList list{"stale"};
        config.GetReportFields(list);
        return list;
    }
    // One sensor type per analog input, in index order, so a test can compare every input's type
    // in a single expectation.
    QStringList analogTypes() const {
        QStringList types;
        for (int i = 0; i < config.GetAnalogCount(); ++i) {
            types << config.GetAnalogSensorType(i);
        }
        return types;
    }

    // Members are built in declaration order: the debug capture, fake window and message-box guard
    // exist before the model, so anything the model logs, reports as progress or shows from its
    // first moment is caught.
    SystemDebugCapture debug;
    FakeMainWindow mainWindow;
    MessageServiceGuard boxes;
    TFormConfig config;
};

TEST_F(ConfigFromFile, FullSampleGivesEverythingItDefines) {
    ASSERT_TRUE(config.SetConfigFromFile(sample("full.zcf")));

    // Twelve report fields pair one-to-one with twelve unit entries; a field without a unit shows
    // "-".
    EXPECT_EQ(config.Report(), "NODE,DIR,SPEED,PRESS,RH,TEMP,AN1,AN2,DIG1,PRECIPT,PRECIPI,STATUS");
    EXPECT_EQ(config.Units(), "-,-,KTS,HPA,-,C,K,MT,MM,MM,MM/H,-");
    // The field list has one more entry than the report: CHECK follows the twelve report fields.
    EXPECT_EQ(fields(), QStringList({"NODE", "DIR", "SPEED", "PRESS", "RH", "TEMP", "AN1", "AN2",
                                     "DIG1", "PRECIPT", "PRECIPI", "STATUS", "CHECK"}));
    // The loaded report and units are also written to the debug output, under these exact
    // prefixes.
    EXPECT_TRUE(debug.contains("REPORT= " + config.Report()));
    EXPECT_TRUE(debug.contains("UNITS: " + config.Units()));

    ASSERT_EQ(config.GetAnalogCount(), 2);
    ASSERT_EQ(config.GetDigitalCount(), 1);
    // The third option of AN1's sensor type, whatever the ids say.
    EXPECT_EQ(analogTypes(), QStringList({"TEMP", "DEPTH"}));
    EXPECT_EQ(config.GetDigitalSensorType(0), "RAIN");
    EXPECT_EQ(config.GetAnalogInputName(0), "WindChill");
    EXPECT_EQ(config.GetAnalogInputName(1), "Depth");
    EXPECT_EQ(config.GetDigitalInputName(0), "Rain");
    EXPECT_EQ(config.GetAnalogOption(0), "0-5V");
    double minimum = 0;
    double maximum = 0;
    // Both bounds are overwritten on each call: AN1 gives -40 to 100 and AN2 gives 0 to 10.
    config.GetAnalogRange(0, minimum, maximum);
    EXPECT_EQ(minimum, -40);
    EXPECT_EQ(maximum, 100);
    config.GetAnalogRange(1, minimum, maximum);
    EXPECT_EQ(minimum, 0);
    EXPECT_EQ(maximum, 10);

    EXPECT_EQ(config.MsgMode(), "CONTINUOUS");
    EXPECT_FALSE(config.IsPollMode());
    EXPECT_TRUE(config.IsHeatingOn());
    // The one progress step belongs to the heating lookup; `noHeating.zcf` below has neither.
    EXPECT_EQ(mainWindow.progressSteps, 1);
    // The file's keywords stay as they are: no name substitution.
    EXPECT_EQ(config.MappedReport(), "");
    // A successful load shows no message box.
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(ConfigFromFile, TheReportingFormatFollowsTheFile) {
    ASSERT_TRUE(config.SetConfigFromFile(sample("full.zcf")));
    // The format view is built on the model and then handed back to it, so `ApplyReportFormat` can
    // push the loaded report into the view's columns; 0 means success.
    TfrmReportingFormat format(nullptr, &config);
    config.SetReportingFormat(&format);
    ASSERT_EQ(config.ApplyReportFormat(), 0);

    // 13 columns: the twelve report fields plus CHECK.
    EXPECT_EQ(format.GetColumnCount(), 13);
    int column = -1;
    FieldUnit unit;
    ASSERT_EQ(format.GetSpeedColumn(column, unit), 0);
    // Columns are zero-based: SPEED is the third report field, so its column is 2. AN2 is the
    // eighth field, so its column is 7.
    EXPECT_EQ(column, 2);
    EXPECT_EQ(unit, (FieldUnit{"SPEED", 1}));
    ASSERT_EQ(format.GetPrecipIColumn(column, unit), 0);
    EXPECT_EQ(unit, (FieldUnit{"PRECIPINTENSITY", 0}));
    ASSERT_EQ(format.GetAnalogColumn(1, column, unit), 0);
    EXPECT_EQ(column, 7);
    EXPECT_EQ(unit, (FieldUnit{"DEPTH", 2}));
}

// Each case loads into a fresh model with an empty unit name, so nothing from the fixture's model
// or an earlier case carries over.
TEST_F(ConfigFromFile, VariantSamples) {
    struct Case {
        const char* file;
        QString report;
        QString units;
        QStringList analogTypes;
        QString msgMode;
        bool heating;
        int steps;
    };
    const Case cases[] = {
        // No heating capability: no heating lookup and no progress step.
        {"noHeating.zcf", "NODE,DIR,SPEED", "-,-,-", {}, "", false, 0},
        // Only the first device is read.
        {"twoDevices.zcf", "NODE,U-AXIS,V-AXIS", "-,-,-", {}, "", false, 0},
        // Two blanks in the report give an empty field; two blanks in a command
        // do not match it, so AN1 has an ANIP range but no sensor type or unit.
        {"twoBlanks.zcf", "NODE,,AN1,TEMP", "-,-,-,F", {""}, "", false, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.file);
        TFormConfig model;
        model.SetConnection(MODE_RECEIVING, QString());
        // The fake window is shared across cases, so its step count is reset before each load.
        mainWindow.progressSteps = 0;
        ASSERT_TRUE(model.SetConfigFromFile(sample(c.file)));
        EXPECT_EQ(model.Report(), c.report);
        EXPECT_EQ(model.Units(), c.units);
        QStringList types;
        for (int i = 0; i < model.GetAnalogCount(); ++i) types << model.GetAnalogSensorType(i);
        EXPECT_EQ(types, c.analogTypes);
        EXPECT_EQ(model.MsgMode(), c.msgMode);
        EXPECT_EQ(model.IsHeatingOn(), c.heating);
        EXPECT_EQ(mainWindow.progressSteps, c.steps);
    }
    // None of the variant files raises a message box.
    EXPECT_TRUE(boxes->shown.empty());
}

TEST_F(ConfigFromFile, BadValuesCountAsNotGivenAndNothingThrows) {
    // `full.zcf` is loaded first, so later checks can tell which values the second file replaces
    // and which ones it keeps.
    ASSERT_TRUE(config.SetConfigFromFile(sample("full.zcf")));
    mainWindow.progressSteps = 0;
    ASSERT_TRUE(config.SetConfigFromFile(sample("badSelected.zcf")));

    // The report comes from the second file alone.
    EXPECT_EQ(config.Report(), "NODE,SPEED,PRESS,AN1,AN2,AN3");
    // A unit position past the measurement's units, a selected value that is not
    // a number, an input without a chosen sensor type: all "-".
    EXPECT_EQ(config.Units(), "-,-,-,-,-,-");
    // Only AN1's range has a chosen option; its high limit is not a number.
    ASSERT_EQ(config.GetAnalogCount(), 1);
    EXPECT_EQ(analogTypes(), QStringList({""}));
    // Both bounds start at 1, so the result shows each one was written: the low limit -5 was read,
    // and the high limit that is not a number became 0.
    double minimum = 1;
    double maximum = 1;
    config.GetAnalogRange(0, minimum, maximum);
    EXPECT_EQ(minimum, -5);
    EXPECT_EQ(maximum, 0);
    // MSGMODE and HEATING with selected -1: the message mode stays, heating is off.
    EXPECT_EQ(config.MsgMode(), "CONTINUOUS");
    EXPECT_FALSE(config.IsHeatingOn());
    EXPECT_EQ(mainWindow.progressSteps, 1);
    // Each rejected parameter logs its own "Parameter file: <command> has ..." line; only the
    // prefix is matched, so the reason text may vary.
    for (const char* command :
         {"SENSTYPE AN1", "ANIP AN1", "SENSTYPE AN2", "ANIP AN3", "UNITS PRESS"}) {
        bool logged = false;
        for (const QString& line : debug.lines()) {
            logged |= line.startsWith(QStringLiteral("Parameter file: ") + command + " has");
        }
        EXPECT_TRUE(logged) << command;
    }
    // A unit position past the measurement's list is logged with the position and the measurement,
    // and "-" is used instead.
    EXPECT_TRUE(debug.contains("Parameter file: SPEED has no unit 9 of SPEED; \"-\" used."));
    EXPECT_TRUE(boxes->shown.empty());
}

// Four files that cannot be used: one that does not exist in a fresh temporary directory, one that
// is not XML, one without a device, and a settings file of another format. Each load is refused
// the same way.
TEST_F(ConfigFromFile, FilesThatCannotBeReadAreRefusedWithTheErrorBox) {
    // The report is taken before any attempt, so the final check shows that no refused file
    // changed it.
    const QString report = config.Report();
    QTemporaryDir dir;
    const QString missing = dir.filePath("missing.zcf");
    const QString files[] = {
        missing, sample("notXml.zcf"), sample("noDevice.zcf"),
        QStringLiteral(NIMBALO_SOURCE_DIR "/resources/NimbaloDefaultSettings.zsf")};
    for (const QString& file : files) {
        SCOPED_TRACE(file.toStdString());
        // Cleared on each pass, so every file must raise exactly one box of its own.
        boxes->shown.clear();
        EXPECT_FALSE(config.SetConfigFromFile(file));
        ASSERT_EQ(boxes->shown.size(), 1u);
        EXPECT_EQ(boxes->shown[0].caption, "Error");
        EXPECT_EQ(boxes->shown[0].text, "Unable to open selected file");
    }
    // The model keeps the report it had.
    EXPECT_EQ(config.Report(), report);
}

// A missing REPORT is refused differently from an unreadable file: it gives a debug line and no
// box, and poll mode stays off.
TEST_F(ConfigFromFile, AFileWithoutReportIsRefusedWithADebugLine) {
    EXPECT_FALSE(config.SetConfigFromFile(sample("noReport.zcf")));
    EXPECT_TRUE(debug.contains("Prelune Config File Error: Failed to get REPORT"));
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_FALSE(config.IsPollMode());
}

class PreluneReader : public ::testing::Test {
protected:
    SystemDebugCapture debug;
    TfrmPreluneConfig reader;
};

TEST_F(PreluneReader, BuildsLinesInTheSensorsAnswerShapes) {
    // The reader is used on its own, without a `TFormConfig`.
    ASSERT_TRUE(reader.LoadConfigFile(sample("full.zcf")));
    // Seeded with "stale" so the result also shows that the list is replaced, not appended to.
    QStringList types{"stale"};
    reader.GetSensorTypeCommands(types);
    EXPECT_EQ(types,
              QStringList({"SENSTYPE AN1 = TEMP", "SENSTYPE AN2 = DEPTH", "SENSTYPE DIG1 = RAIN"}));
    QStringList lines{"stale"}, options, highs, lows;
    // One whole "ANIP" line per analog input, with its option, HIGH and LOW also split into three
    // parallel lists at the same index.
    reader.GetAnalogInputCommands(lines, options, highs, lows);
    EXPECT_EQ(lines, QStringList({"ANIP AN1 = 0-5V, HIGH = 100, LOW = -40",
                                  "ANIP AN2 = 4-20MA, HIGH = 10, LOW = 0"}));
    EXPECT_EQ(options, QStringList({"0-5V", "4-20MA"}));
    EXPECT_EQ(highs, QStringList({"100", "10"}));
    EXPECT_EQ(lows, QStringList({"-40", "0"}));
    QStringList counts;
    reader.GetDigCountCommands(counts);
    EXPECT_EQ(counts, QStringList({"DIGCOUNT DIG1 = 0.2"}));
    QString subst;
    ASSERT_TRUE(reader.GetSubstCommand("AN1", subst));
    EXPECT_EQ(subst, "SUBST AN1 = Wind Chill");
    QString measure = "untouched";
    // RH has no units measure in the file: the call returns false and leaves its out argument as
    // it was.
    EXPECT_FALSE(reader.GetUnitsMeasure("RH", measure));
    EXPECT_EQ(measure, "untouched");
}

TEST_F(PreluneReader, IdentityFromTheDevice) {
    ASSERT_TRUE(reader.LoadConfigFile(sample("full.zcf")));
    // The heating flag shows only for a device that has the heating capability; the device from
    // `full.zcf` has it.
    EXPECT_EQ(PreluneIdentity(reader), "ID:0000 \"ORVANTA II\" 0.00 [-] PV=3 HEATING=1");

    TfrmPreluneConfig first;
    ASSERT_TRUE(first.LoadConfigFile(sample("twoDevices.zcf")));
    // Only the first device of the file is used.
    EXPECT_EQ(PreluneIdentity(first), "ID:0000 \"FIRST\" 0.00 [-] PV=3");

    // Missing or non-integer device attributes give their presets.
    QTemporaryDir dir;
    QFile file(dir.filePath("bare.zcf"));
    ASSERT_TRUE(file.open(QIODevice::WriteOnly));
    file.write("<products><device protocolversion=\"3.5\" heatingcapability=\"yes\"/></products>");
    // Closing flushes the written text, so the reader opens a complete file.
    file.close();
    TfrmPreluneConfig bare;
    ASSERT_TRUE(bare.LoadConfigFile(file.fileName()));
    EXPECT_EQ(PreluneIdentity(bare), "ID:0000 \"NAME\" 0.00 [-] PV=0");
}

// A file that leaves out what a reader may ask for: the device's name, values
// of parameters, whole children.
constexpr char SparseFile[] =
    "<products><device protocolversion=\"2\"><category>"
    "<param><type>reportstr</type></param>"
    "<param><cmd>SENSTYPE AN1</cmd><option>TEMP</option></param>"
    "<param><cmd>ANIP AN1</cmd><selected>0</selected><option>0-5V</option></param>"
    "<param><cmd>UNITS TEMP</cmd></param>"
    "<param><cmd>SUBST AN1</cmd></param>"
    "<param><cmd>MSGMODE</cmd><selected>x</selected><option>POLL</option></param>"
    "</category></device></products>";

// `EXPECT_TRUE` rather than `ASSERT_TRUE`, because gtest's fatal assertions only work in functions
// returning void. The `QFile` closes and flushes when it goes out of scope at the return, before
// the caller opens the path.
QString written(const QTemporaryDir& dir, const char* content) {
    QFile file(dir.filePath("sparse.zcf"));
    EXPECT_TRUE(file.open(QIODevice::WriteOnly));
    file.write(content);
    return file.fileName();
}

// One read of the reader, as text: "<result> <value>" for an operation with an
// out argument, so that a changed result shows too.
using ReaderRead = std::function<QString(TfrmPreluneConfig&)>;

// For example, `(false, "7")` gives "false 7", so a changed result and a changed value both alter
// the text.
QString resultAndValue(bool ok, const QString& value) {
    return (ok ? QStringLiteral("true ") : QStringLiteral("false ")) + value;
}
// Wraps a getter whose only argument is its out value; the member pointer is captured by value, so
// the returned function stays valid after this call ends.
ReaderRead outText(bool (TfrmPreluneConfig::*read)(QString&)) {
    return [read](TfrmPreluneConfig& r) {
        QString value;
        const bool ok = (r.*read)(value);
        return resultAndValue(ok, value);
    };
}
// The key is captured by value together with the member pointer, so every call of the returned
// function reads the same key.
ReaderRead outText(bool (TfrmPreluneConfig::*read)(const QString&, QString&), QString key) {
    return [read, key](TfrmPreluneConfig& r) {
        QString value;
        const bool ok = (r.*read)(key, value);
        return resultAndValue(ok, value);
    };
}

TEST_F(PreluneReader, ReadingTwiceGivesTheSameAnswers) {
    QTemporaryDir dir;
    ASSERT_TRUE(reader.LoadConfigFile(written(dir, SparseFile)));

    using R = TfrmPreluneConfig;
    // Expected answers for the sparse file. The name falls back to "NAME", and the absent heating
    // capability gives "". The SENSTYPE option without a selected index gives false. The missing
    // high and low limits show as "0" and "" in the ANIP line. The MSGMODE "x" selection and the
    // missing HEATING both give false.
    const std::tuple<const char*, ReaderRead, QString> reads[] = {
        {"device name", [](R& r) { return r.GetDeviceName(); }, "NAME"},
        {"protocol version", [](R& r) { return r.GetProtocolVersion(); }, "2"},
        {"heating capability", [](R& r) { return r.GetHeatingCapability(); }, ""},
        {"report", outText(&R::GetReportString), "true "},
        {"sensor type", outText(&R::GetSensorTypeCommand, "AN1"), "false "},
        {"analog input", outText(&R::GetAnalogInputCommand, "AN1"),
         "true ANIP AN1 = 0-5V, HIGH = 0, LOW = "},
        {"units index",
         [](R& r) {
             // Starts at 7 so the false result shows the position was left untouched.
             int position = 7;
             const bool ok = r.GetUnitsIndex("TEMP", position);
             return resultAndValue(ok, QString::number(position));
         },
         "false 7"},
        {"units measure", outText(&R::GetUnitsMeasure, "TEMP"), "true "},
        {"input name", outText(&R::GetSubstCommand, "AN1"), "true SUBST AN1 = "},
        {"message mode", outText(&R::GetMsgMode), "false "},
        {"heating", outText(&R::GetHeating), "false "},
    };
    // Every read once, then all again: no read may change what a later one gives.
    for (int pass = 1; pass <= 2; ++pass) {
        for (const auto& [name, read, expected] : reads) {
            EXPECT_EQ(read(reader), expected) << name << ", pass " << pass;
        }
    }
}

// Getters on a sparse document must not create the elements they look for: the XML text is
// compared before and after all of them.
TEST(PreluneBinding, GettersLeaveTheDocumentAsItWas) {
    QTemporaryDir dir;
    TXMLproductsType products = Loadproducts(written(dir, SparseFile));
    const QString before = products.XmlText();

    EXPECT_FALSE(products.Get_version());
    TXMLdeviceType device = products.Get_Item(0);
    EXPECT_FALSE(device.Get_name());
    EXPECT_FALSE(device.Get_heatingcapability());
    TXMLcategoryType category = device.Get_Item(0);
    EXPECT_EQ(category.Get_name(), "");
    EXPECT_EQ(category.Get_group(), "");
    EXPECT_FALSE(category.Get_groupindex());
    // Item 0 is the `reportstr` parameter, so item 1 is the SENSTYPE parameter.
    TXMLparamType param = category.Get_Item(1);
    EXPECT_EQ(param.Get_name(), "");
    EXPECT_EQ(param.Get_cmd(), "SENSTYPE AN1");
    EXPECT_EQ(param.Get_desc(), "");
    EXPECT_FALSE(param.Get_selected());
    EXPECT_FALSE(param.Get_high());
    EXPECT_FALSE(param.Get_option().Get_Item(0).Get_id());
    EXPECT_EQ(param.Get_option().Get_Item(0).Get_Text(), "TEMP");
    // An absent child list reads as empty.
    EXPECT_EQ(param.Get_repoption().Count(), 0);

    EXPECT_EQ(products.XmlText(), before);
    // A setter still adds what is missing.
    device.Set_name("ORVANTA");
    EXPECT_EQ(device.Get_name(), "ORVANTA");
    EXPECT_TRUE(param.Set_desc("Sensor type"));
    EXPECT_EQ(param.Get_desc(), "Sensor type");
}

// POLAR expands to DIR,SPEED and AXIS expands to U-AXIS,V-AXIS. Two blanks leave an empty field,
// and a trailing blank adds none. Lower case "polar" is not expanded, only passed through.
TEST(PreluneReport, ExpandsTheFilesReport) {
    const std::pair<QString, QString> cases[] = {
        {"NODE POLAR PRESS", "NODE,DIR,SPEED,PRESS"},
        {"NODE AXIS", "NODE,U-AXIS,V-AXIS"},
        {"NODE  TEMP", "NODE,,TEMP"},
        {"NODE TEMP ", "NODE,TEMP"},
        {"polar", "polar"},
        {"", ""},
    };
    for (const auto& [in, out] : cases) {
        EXPECT_EQ(TfrmPreluneConfig::ExpandReport(in), out) << in.toStdString();
    }
}

// Every wind speed, pressure, precipitation and GPS field shares its group's unit key; any other
// field is its own key.
TEST(PreluneReport, UnitKeysOfTheFields) {
    const std::pair<QString, QString> cases[] = {
        {"SPEED", "WIND"},  {"CGSPEED", "WIND"},   {"AVGCSPEED", "WIND"}, {"PQNH", "PRESS"},
        {"PRESS", "PRESS"}, {"PRECIPI", "PRECIP"}, {"PRECIPT", "PRECIP"}, {"GPSSPEED", "GPS"},
        {"TEMP", "TEMP"},   {"AN3", "AN3"},        {"DIR", "DIR"},
    };
    for (const auto& [field, key] : cases) {
        EXPECT_EQ(TfrmPreluneConfig::UnitsKey(field), key) << field.toStdString();
    }
}

// Without both HIGH and LOW the split fails and leaves all three outputs unchanged. Otherwise the
// values come out as written, with HIGH -10 and LOW 30 not reordered.
TEST(PreluneReport, SplitsAnAnalogInputLineIntoThreeParts) {
    QString option = "o", high = "h", low = "l";
    EXPECT_FALSE(TfrmPreluneConfig::SplitAnalogInputCommand("ANIP AN2 = 0-5V", option, high, low));
    EXPECT_EQ(option + high + low, "ohl");
    ASSERT_TRUE(TfrmPreluneConfig::SplitAnalogInputCommand("ANIP AN2 = 0-5V, HIGH = -10, LOW = 30",
                                                           option, high, low));
    EXPECT_EQ(QStringList({option, high, low}), QStringList({"0-5V", "-10", "30"}));
}

}  // namespace
