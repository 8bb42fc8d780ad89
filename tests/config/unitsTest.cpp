/*
 * Exercises the unit tables that convert readings between the units of one measurement. It covers
 * TDeviceUnits built from a sensorunits XML document, the typed element wrappers that read and
 * write such a document, and the configuration model that loads the units file at construction. A
 * FieldUnit names a measurement and a unit position within it. Conversion computes ((value -
 * fromOffset) / fromFactor) * toFactor + toOffset. Mismatched, unknown, out-of-range or unusable
 * units give a result code and leave every output unchanged. The file tests guard message boxes
 * and program exit, so the fatal path is recorded instead of ending the test run.
 */
#include <gtest/gtest.h>

#include <QDomDocument>
#include <QFile>
#include <QTemporaryDir>
#include <cmath>
#include <limits>
#include <stdexcept>

#include "config/config.h"
#include "config/corvelDeviceUnits.h"
#include "config/deviceUnits.h"
#include "config/knownUnits.h"
#include "fixtures/fakeServices.h"
#include "fixtures/qtPrinting.h"
#include "link/resultCodes.h"

namespace {

TDeviceUnits unitsFrom(const QString& xml) {
    QDomDocument document;
    // An expectation, so a malformed string fails the test but the document is still wrapped and
    // read.
    EXPECT_TRUE(document.setContent(xml));
    return TDeviceUnits::FromDocument(TXMLsensorunitsType(document, document.documentElement()));
}

// id is an attribute and defaults to "1". Symbol, factor and offset are child elements.
QString unitXml(const QString& symbol, const QString& factor, const QString& offset,
                const QString& id = QStringLiteral("1")) {
    return QStringLiteral(
               "<unit id=\"%1\"><symbol>%2</symbol><factor>%3</factor>"
               "<offset>%4</offset></unit>")
        .arg(id, symbol, factor, offset);
}

// Two measurements: CELS with C (5, 0), F (9, 32), a duplicate C and a unit of
// factor 0; LEN with one unit.
const QString kSmallFile =
    QStringLiteral(
        "<sensorunits>"
        "<measurement name=\"CELS\">%1%2%3%4</measurement>"
        "<measurement name=\"LEN\">%5</measurement>"
        "<measurement name=\"CELS\">%6</measurement>"
        "</sensorunits>")
        .arg(unitXml("C", "5", "0", "7"), unitXml("F", "9", "32", "7"), unitXml("C", "1", "0", "2"),
             unitXml("Z", "0", "0", ""), unitXml("M", "1", "0"), unitXml("X", "1", "0"));

// The shipped file beside the binaries, through the configuration model.
class ShippedUnits : public ::testing::Test {
protected:
    TFormConfig config;
};

TEST_F(ShippedUnits, ConvertsBetweenTheCommonUnits) {
    struct Case {
        const char* measurement;
        const char* from;
        double value;
        const char* to;
        double expected;
        double tolerance;
    };
    const Case cases[] = {
        {"TEMP", "C", 100, "F", 212, 1e-9},
        {"TEMP", "F", 212, "C", 100, 1e-9},
        {"TEMP", "C", 0, "K", 273.15, 1e-12},
        {"TEMP", "K", 0, "F", -459.67, 1e-9},
        {"PRESS", "HPA", 1013.25, "INHG", 29.92, 0.005},
        {"PRESS", "HPA", 1013.25, "MMHG", 760.0, 0.01},
        {"PRESS", "BAR", 1, "MBAR", 1000, 1e-9},
        {"SPEED", "MS", 10, "KTS", 19.438, 0.0005},
        {"SPEED", "KPH", 36, "MS", 10, 1e-12},
        {"SPEED", "MPH", 1, "FPM", 88, 1e-9},
        {"RAIN", "MM", 25.4, "IN", 1, 1e-12},
        {"PRECIPINTENSITY", "IN/H", 1, "MM/H", 25.4, 1e-12},
        {"DEPTH", "FT", 1, "IN", 12, 1e-12},
        {"DEPTH", "MT", 1, "MM", 1000, 1e-9},
    };
    for (const Case& c : cases) {
        // An unknown symbol gives -1 here, and the conversion below would then fail the assertion.
        const FieldUnit from{c.measurement, config.FindUnitIndex(c.measurement, c.from)};
        const FieldUnit to{c.measurement, config.FindUnitIndex(c.measurement, c.to)};
        double result = 0;
        ASSERT_EQ(config.ConvertUnits(result, from, c.value, to), ERR_NONE)
            << c.measurement << " " << c.from << " -> " << c.to;
        EXPECT_NEAR(result, c.expected, c.tolerance)
            << c.measurement << " " << c.from << " -> " << c.to;
    }
}

TEST_F(ShippedUnits, HoldsEverySymbolTheProgramUses) {
    // Pinned entries name a fixed position whose symbol must match. Looked-up entries only need to
    // be found somewhere in their measurement.
    for (const auto& pinned : KnownUnits::pinned) {
        QString symbol;
        ASSERT_TRUE(config.GetUnitSymbol(pinned.measurement, pinned.position, symbol))
            << pinned.measurement;
        EXPECT_EQ(symbol, pinned.symbol) << pinned.measurement << " " << pinned.position;
    }
    for (const auto& named : KnownUnits::lookedUp) {
        EXPECT_GE(config.FindUnitIndex(named.measurement, named.symbol), 0)
            << named.measurement << " " << named.symbol;
    }
    // Every unit in the loaded file must have a usable factor and offset.
    for (const auto& measurement : config.DeviceUnits().Measurements()) {
        for (const auto& unit : measurement.units) {
            EXPECT_TRUE(unit.valid)
                << measurement.name.toStdString() << " " << unit.symbol.toStdString();
        }
    }
}

TEST_F(ShippedUnits, ConversionFactorsApplyTheSameFormula) {
    // Position 0 of TEMP is Celsius and position 2 is Fahrenheit, matching what the report tests
    // parse from C and F.
    const FieldUnit celsius{"TEMP", 0};
    const FieldUnit fahrenheit{"TEMP", 2};
    double fromOffset = -1, fromFactor = -1, toOffset = -1, toFactor = -1;
    ASSERT_EQ(config.GetConversionFactors(celsius, fahrenheit, fromOffset, fromFactor, toOffset,
                                          toFactor),
              ERR_NONE);
    // Applying the returned factors to 37 by the conversion formula must give 98.6. For example,
    // Celsius (5, 0) and Fahrenheit (9, 32) give 37 / 5 * 9 + 32 = 98.6.
    EXPECT_DOUBLE_EQ(((37.0 - fromOffset) / fromFactor) * toFactor + toOffset, 98.6);
}

TEST(UnitConversion, ResultCodesLeaveTheOutputsUntouched) {
    SystemDebugCapture debug;
    const TDeviceUnits units = unitsFrom(kSmallFile);
    struct Case {
        FieldUnit from;
        FieldUnit to;
        int code;
        const char* debugText;  // the one line written, or nullptr for none
    };
    // The rows trace five failures. A measurement mismatch is returned without a log line.
    // Measurement names are matched with case. Position 4 lies past the four units of the first
    // CELS. Position 3 is Z, whose factor of 0 makes it unusable, so it counts as out of range in
    // either direction.
    const Case cases[] = {
        {{"CELS", 0}, {"LEN", 0}, ERROR_UNIT_TYPE_MISMATCH, nullptr},
        {{"cels", 0}, {"cels", 1}, ERROR_UNIT_TYPE_NOT_FOUND, "ERROR_UNIT_TYPE_NOT_FOUND"},
        {{"NONE", 0}, {"NONE", 0}, ERROR_UNIT_TYPE_NOT_FOUND, "ERROR_UNIT_TYPE_NOT_FOUND"},
        {{"CELS", -1}, {"CELS", 1}, ERROR_UNIT_ID_OUT_OF_RANGE, "ERROR_UNIT_ID_OUT_OF_RANGE"},
        {{"CELS", 1}, {"CELS", -1}, ERROR_UNIT_ID_OUT_OF_RANGE, "ERROR_UNIT_ID_OUT_OF_RANGE"},
        {{"CELS", 4}, {"CELS", 0}, ERROR_UNIT_ID_OUT_OF_RANGE, "ERROR_UNIT_ID_OUT_OF_RANGE"},
        {{"CELS", 0}, {"CELS", 3}, ERROR_UNIT_ID_OUT_OF_RANGE, "ERROR_UNIT_ID_OUT_OF_RANGE"},
        {{"CELS", 3}, {"CELS", 0}, ERROR_UNIT_ID_OUT_OF_RANGE, "ERROR_UNIT_ID_OUT_OF_RANGE"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.from.measurement.toStdString() + " " + std::to_string(c.from.unitId) +
                     " -> " + c.to.measurement.toStdString() + " " + std::to_string(c.to.unitId));
        const QStringList before = debug.lines();
        double result = 42;
        EXPECT_EQ(units.ConvertUnits(result, c.from, 1.0, c.to), c.code);
        EXPECT_EQ(result, 42);
        double a = 1, b = 2, d = 3, e = 4;
        EXPECT_EQ(units.GetConversionFactors(c.from, c.to, a, b, d, e), c.code);
        EXPECT_EQ(a, 1);
        EXPECT_EQ(b, 2);
        EXPECT_EQ(d, 3);
        EXPECT_EQ(e, 4);
        const QStringList written = debug.lines().mid(before.size());
        if (c.debugText) {
            // One line from ConvertUnits and one from GetConversionFactors.
            EXPECT_EQ(written, QStringList({c.debugText, c.debugText}));
        } else {
            EXPECT_TRUE(written.isEmpty());
        }
    }
}

TEST(UnitConversion, IntegerFactorsGiveExactRatios) {
    const TDeviceUnits units = unitsFrom(kSmallFile);
    double result = 0;
    // With C (5, 0) and F (9, 32): (100 - 0) / 5 * 9 + 32 = 212 exactly, and (212 - 32) / 9 * 5 +
    // 0 = 100.
    ASSERT_EQ(units.ConvertUnits(result, {"CELS", 0}, 100, {"CELS", 1}), ERR_NONE);
    EXPECT_EQ(result, 212);
    ASSERT_EQ(units.ConvertUnits(result, {"CELS", 1}, 212, {"CELS", 0}), ERR_NONE);
    EXPECT_EQ(result, 100);
    // Converting a unit to itself returns the value within double rounding.
    ASSERT_EQ(units.ConvertUnits(result, {"CELS", 1}, 98.6, {"CELS", 1}), ERR_NONE);
    EXPECT_DOUBLE_EQ(result, 98.6);
}

TEST(UnitConversion, UnusableFactorsOrOffsetsMakeTheUnitInvalid) {
    // Zero, infinite or unparsable factors and offsets all make unit B unusable. A comma is read
    // as neither a decimal point nor a digit separator.
    const QString bad[][2] = {
        {"0", "0"}, {"nan", "0"}, {"inf", "0"}, {"1", "-inf"}, {"", "0"}, {"abc", "0"}, {"1", "x"},
        {"1,000", "0"}, {"1", "0,5"},  // a comma is no decimal separator, nor a digit group
    };
    for (const auto& pair : bad) {
        SCOPED_TRACE(pair[0].toStdString() + " / " + pair[1].toStdString());
        const TDeviceUnits units =
            unitsFrom("<sensorunits><measurement name=\"M\">" + unitXml("A", "1", "0") +
                      unitXml("B", pair[0], pair[1]) + "</measurement></sensorunits>");
        double result = 7;
        EXPECT_EQ(units.ConvertUnits(result, {"M", 0}, 1, {"M", 1}), ERROR_UNIT_ID_OUT_OF_RANGE);
        EXPECT_EQ(units.ConvertUnits(result, {"M", 1}, 1, {"M", 0}), ERROR_UNIT_ID_OUT_OF_RANGE);
        EXPECT_EQ(result, 7);
        // An unusable unit is still found by its symbol; only conversion refuses it.
        EXPECT_EQ(units.FindUnitIndex("M", "B"), 1);  // still listed, only not convertible
    }
    // A unit without offset cannot be converted either.
    const TDeviceUnits noOffset =
        unitsFrom("<sensorunits><measurement name=\"M\">" + unitXml("A", "1", "0") +
                  "<unit><symbol>B</symbol><factor>2</factor></unit></measurement></sensorunits>");
    double result = 7;
    EXPECT_EQ(noOffset.ConvertUnits(result, {"M", 0}, 1, {"M", 1}), ERROR_UNIT_ID_OUT_OF_RANGE);
}

TEST(UnitConversion, DecimalFactorsAndOffsetsAreRead) {
    // Blanks around " 2.5 " are accepted. Converting 2 from A gives (2 - 0) / 1 * 2.5 - 0.75 =
    // 4.25.
    const TDeviceUnits units =
        unitsFrom("<sensorunits><measurement name=\"M\">" + unitXml("A", "1", "0") +
                  unitXml("B", " 2.5 ", "-0.75") + "</measurement></sensorunits>");
    double result = 0;
    ASSERT_EQ(units.ConvertUnits(result, {"M", 0}, 2, {"M", 1}), ERR_NONE);
    EXPECT_DOUBLE_EQ(result, 4.25);
}

TEST(UnitConversion, NoMeasurementsGiveNotFound) {
    // A default TDeviceUnits holds no measurements, so any lookup fails with not found.
    const TDeviceUnits empty;
    double result = 3;
    EXPECT_EQ(empty.ConvertUnits(result, {"TEMP", 0}, 1, {"TEMP", 0}), ERROR_UNIT_TYPE_NOT_FOUND);
    EXPECT_EQ(empty.MeasurementCount(), 0);
}

TEST(UnitLookup, FirstMatchesWinAndEachComparedSymbolIsLogged) {
    SystemDebugCapture debug;
    const TDeviceUnits units = unitsFrom(kSmallFile);
    // Three measurement elements are counted, the repeated CELS included.
    EXPECT_EQ(units.MeasurementCount(), 3);

    int position = -5;
    EXPECT_TRUE(units.FindMeasurement(position, "CELS"));
    EXPECT_EQ(position, 0);
    EXPECT_TRUE(units.FindMeasurement(position, "LEN"));
    EXPECT_EQ(position, 1);
    position = -5;
    // Measurement names are matched with case. On failure the position keeps -5.
    EXPECT_FALSE(units.FindMeasurement(position, "len"));
    EXPECT_EQ(position, -5);

    EXPECT_EQ(units.FindUnitIndex("CELS", "C"), 0);  // the duplicate at 2 is never reached
    EXPECT_EQ(debug.lines(), QStringList({"C"}));
    // Z is reached after comparing C, F, C and Z, which adds four lines for five in all.
    EXPECT_EQ(units.FindUnitIndex("CELS", "Z"), 3);
    EXPECT_EQ(debug.lines(), QStringList({"C", "C", "F", "C", "Z"}));
    // X lies only in the second CELS, which is never searched. The first CELS compares all four
    // symbols and fails.
    EXPECT_EQ(units.FindUnitIndex("CELS", "X"), -1);  // only in the second CELS
    EXPECT_EQ(units.FindUnitIndex("NONE", "C"), -1);
    EXPECT_EQ(units.FindUnitIndex("CELS", "c"), -1);
    // 5 lines so far, plus 4 for X, none for NONE and 4 for "c", gives 13.
    EXPECT_EQ(debug.lines().size(), 5 + 4 + 4);
}

TEST(UnitLookup, SymbolByPosition) {
    const TDeviceUnits units = unitsFrom(kSmallFile);
    QString symbol = "kept";
    EXPECT_TRUE(units.GetUnitSymbol("CELS", 1, symbol));
    EXPECT_EQ(symbol, "F");
    symbol = "kept";
    // An unknown measurement returns false and keeps the symbol.
    EXPECT_FALSE(units.GetUnitSymbol("NONE", 0, symbol));
    EXPECT_EQ(symbol, "kept");
    // A position outside the measurement's units throws std::out_of_range rather than returning
    // false, and the symbol stays unchanged.
    EXPECT_THROW(units.GetUnitSymbol("CELS", 4, symbol), std::out_of_range);
    EXPECT_THROW(units.GetUnitSymbol("CELS", -1, symbol), std::out_of_range);
    EXPECT_EQ(symbol, "kept");
}

TEST(UnitsBinding, ReadsAndWritesThroughTheTypedElements) {
    // Add appends and Insert places at an index. Indexes past the current count throw
    // std::out_of_range.
    TXMLsensorunitsType root = Newsensorunits();
    TXMLmeasurementType temp = root.Add();
    temp.Set_name("TEMP");
    TXMLunitType kelvin = temp.Add();
    kelvin.Set_symbol("K");
    kelvin.Set_factor(5);
    kelvin.Set_offset(273.15);
    // Inserted at 0, so Celsius comes before Kelvin.
    TXMLunitType celsius = temp.Insert(0);
    celsius.Set_id(3);
    celsius.Set_symbol("C");
    celsius.Set_factor(5);
    celsius.Set_offset(0);
    // FIRST is inserted at 0, which moves TEMP to position 1.
    root.Insert(0).Set_name("FIRST");

    ASSERT_EQ(root.Count(), 2);
    EXPECT_EQ(root.Get_measurement(1).Get_name(), "TEMP");
    ASSERT_EQ(temp.Count(), 2);
    EXPECT_EQ(temp.Get_unit(0).Get_symbol(), "C");
    EXPECT_EQ(temp.Get_unit(0).Get_id(), 3);
    bool ok = false;
    // The offset is written and read back as the same double.
    EXPECT_EQ(temp.Get_unit(1).Get_offset(&ok), 273.15);
    EXPECT_TRUE(ok);
    EXPECT_THROW(temp.Get_unit(2), std::out_of_range);
    EXPECT_THROW(root.Insert(5), std::out_of_range);

    // Reading what is missing adds it, empty.
    TXMLunitType bare = root.Get_measurement(0).Add();
    EXPECT_EQ(bare.Get_symbol(), "");
    EXPECT_EQ(bare.Get_factor(&ok), 0.0);
    EXPECT_FALSE(ok);
    // Reading the symbol and factor created their child elements in the document.
    EXPECT_FALSE(bare.Node().firstChildElement("symbol").isNull());
    EXPECT_FALSE(bare.Node().firstChildElement("factor").isNull());

    const TDeviceUnits units = TDeviceUnits::FromDocument(root);
    int position = -1;
    EXPECT_TRUE(units.FindMeasurement(position, "TEMP"));
    EXPECT_EQ(position, 1);
    double result = 0;
    // 0 C to K with factors 5 and 5: (0 - 0) / 5 * 5 + 273.15 = 273.15.
    ASSERT_EQ(units.ConvertUnits(result, {"TEMP", 0}, 0, {"TEMP", 1}), ERR_NONE);
    EXPECT_EQ(result, 273.15);
}

class UnitsFile : public ::testing::Test {
protected:
    // Each call overwrites the same units.zdu in the temporary directory and returns its path.
    QString write(const QByteArray& content) {
        const QString path = dir.filePath("units.zdu");
        QFile file(path);
        EXPECT_TRUE(file.open(QIODevice::WriteOnly));
        file.write(content);
        return path;
    }
    QTemporaryDir dir;
    MessageServiceGuard boxes;
    ProgramExitGuard exits;
};

TEST_F(UnitsFile, MissingFileEndsTheProgramWithTheFatalBox) {
    SystemDebugCapture debug;
    // The constructor is given a path to a file that does not exist. Program exit is recorded
    // rather than taken, so construction returns and the model is left with no measurements.
    TFormConfig config(nullptr, dir.filePath("corvelDeviceUnits.zdu"));
    ASSERT_EQ(boxes->shown.size(), 1u);
    EXPECT_EQ(boxes->shown[0].caption, "Fatal Error");
    EXPECT_EQ(boxes->shown[0].text, "Could not find UNITS file. Terminating application.");
    // One exit with status 1, after the fatal box.
    EXPECT_EQ(exits->statuses, std::vector<int>({1}));
    EXPECT_TRUE(debug.contains("Could not find Units xml file."));
    EXPECT_FALSE(debug.contains("All xml files loaded ok."));
    EXPECT_EQ(config.MeasurementCount(), 0);
}

TEST_F(UnitsFile, LoadsOnceAndReportsBadFilesClearly) {
    SystemDebugCapture debug;
    const QString path = write("<sensorunits><measurement name=\"TEMP\">" +
                               unitXml("C", "1", "0").toUtf8() + "</measurement></sensorunits>");
    TFormConfig config(nullptr, path);
    EXPECT_EQ(config.MeasurementCount(), 1);
    EXPECT_TRUE(debug.contains("All xml files loaded ok."));
    EXPECT_TRUE(boxes->shown.empty());
    EXPECT_TRUE(exits->statuses.empty());

    // Answers stay the same once the file is gone: it was read into memory.
    QFile::remove(path);
    EXPECT_EQ(config.FindUnitIndex("TEMP", "C"), 0);

    // Malformed XML and a document with the wrong root each throw std::runtime_error instead of
    // showing the fatal box or exiting.
    EXPECT_THROW(TFormConfig(nullptr, write("<sensorunits><measurement>")), std::runtime_error);
    EXPECT_THROW(TFormConfig(nullptr, write("<labels/>")), std::runtime_error);
    EXPECT_TRUE(exits->statuses.empty());
}

}  // namespace
