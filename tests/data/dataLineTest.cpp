/*
 * Checks how DataLine splits a received line into comma-separated fields after its first STX, and
 * how it reads decimal and whole-number fields. Each splitting case runs through fieldsOf, which
 * turns the Field entries that Split fills into their texts with FieldText. The number cases check
 * both the returned flag and that a rejected field leaves the output variable as it was. One test
 * switches both Qt and the C runtime to a French locale to show that ReadNumber still takes only a
 * point as the decimal separator.
 */
#include <gtest/gtest.h>

#include <QLocale>
#include <QStringList>
#include <clocale>
#include <string>

#include "data/dataLine.h"
#include "fixtures/qtPrinting.h"

namespace {

QStringList fieldsOf(const QString& line) {
    // The list is seeded with a bogus entry, so every case also shows that Split empties the list
    // it is given; a leftover {99, 99} would add a field to every expected list.
    std::vector<DataLine::Field> fields{{99, 99}};  // a reused list starts afresh
    DataLine::Split(line, fields);
    QStringList texts;
    for (const DataLine::Field& field : fields) {
        texts.append(DataLine::FieldText(line, field).toString());
    }
    return texts;
}

TEST(DataLineSplit, FieldsFollowTheCommaRules) {
    struct Case {
        QString line;
        QStringList fields;
    };
    // Traced: "x\x02A,\x02B" is cut at the first STX, leaving "A,\x02B", whose second STX stays as
    // text inside field B. A lone STX or a null string gives no fields, while ",," gives two empty
    // ones because only the final trailing comma is dropped.
    const Case cases[] = {
        {QStringLiteral("\x02"
                        "A,B,C"),
         {"A", "B", "C"}},
        {QStringLiteral("\x02"
                        "A,,C,"),
         {"A", "", "C"}},  // trailing comma adds no field
        {QStringLiteral("\x02"
                        "A,B\x03"
                        "1F,"),
         {"A",
          "B\x03"
          "1F"}},
        {QStringLiteral("\x02"
                        ",A"),
         {"", "A"}},
        {QStringLiteral("\x02"
                        ",,"),
         {"", ""}},
        {QStringLiteral("\x02"), {}},
        {QString(), {}},
        {QStringLiteral("junk\n\x02"
                        "A,B"),
         {"A", "B"}},  // cut at the first STX
        {QStringLiteral("x\x02"
                        "A,\x02"
                        "B"),
         {"A",
          "\x02"
          "B"}},
        {QStringLiteral("A,B"), {"A", "B"}},  // no STX: split whole
    };
    for (const Case& c : cases) {
        // The line is streamed into the failure message so a failing case can be told apart from
        // the others.
        EXPECT_EQ(fieldsOf(c.line), c.fields) << c.line.toStdString();
    }
}

TEST(DataLineNumbers, DecimalWithPointOnly) {
    struct Case {
        const char* field;
        bool valid;
        double value;
    };
    // A leading sign, a missing integer part, an exponent and surrounding spaces are accepted. A
    // comma, a trailing unit, hex, the nan and inf spellings and 1e999, which overflows a double,
    // are rejected.
    const Case cases[] = {
        {"1013.2", true, 1013.2}, {"+021.30", true, 21.3}, {"-008.90", true, -8.9},
        {"045", true, 45.0},      {".5", true, 0.5},       {"1E3", true, 1000.0},
        {" 12.5 ", true, 12.5},   {"", false, 0},          {"#", false, 0},
        {"12,5", false, 0},       {"12.5V", false, 0},     {"+-1", false, 0},
        {"+", false, 0},          {"-", false, 0},         {"0x10", false, 0},
        {"nan", false, 0},        {"NAN", false, 0},       {"inf", false, 0},
        {"-infinity", false, 0},  {"1e999", false, 0},     {"1\xb0", false, 0},
    };
    for (const Case& c : cases) {
        // The -123 sentinel shows that a rejected field leaves value untouched rather than zeroing
        // it.
        double value = -123.0;
        EXPECT_EQ(DataLine::ReadNumber(QString::fromLatin1(c.field), value), c.valid) << c.field;
        EXPECT_DOUBLE_EQ(value, c.valid ? c.value : -123.0) << c.field;
    }
}

TEST(DataLineNumbers, PointIsTheSeparatorUnderACommaLocale) {
    // Both the C runtime's LC_NUMERIC and Qt's default locale are switched, so a parser relying on
    // either would accept the comma. Both are restored before any expectation runs, so later tests
    // keep the C locale whatever the outcome.
    const std::string saved = std::setlocale(LC_NUMERIC, nullptr);
    QLocale::setDefault(QLocale(QLocale::French, QLocale::France));
    std::setlocale(LC_NUMERIC, "fr_FR.UTF-8");
    double point = 0.0;
    double comma = -1.0;
    const bool pointRead = DataLine::ReadNumber(u"1013.25", point);
    const bool commaRead = DataLine::ReadNumber(u"1013,25", comma);
    std::setlocale(LC_NUMERIC, saved.c_str());
    QLocale::setDefault(QLocale::c());
    EXPECT_TRUE(pointRead);
    EXPECT_DOUBLE_EQ(point, 1013.25);
    EXPECT_FALSE(commaRead);
}

TEST(DataLineNumbers, WholeNumbers) {
    struct Case {
        const char* field;
        bool valid;
        int value;
    };
    // 99999999999 exceeds the int32 range and is rejected rather than wrapped; "1.0" is rejected
    // because a whole number may carry no point.
    const Case cases[] = {
        {"1", true, 1}, {"+7", true, 7},  {"-3", true, -3},
        {"0", true, 0}, {" 2 ", true, 2}, {"1.0", false, 0},
        {"", false, 0}, {"UP", false, 0}, {"99999999999", false, 0},
    };
    for (const Case& c : cases) {
        // The -99 sentinel plays the same part as in the decimal cases: a failed read must not
        // write to value.
        std::int32_t value = -99;
        EXPECT_EQ(DataLine::ReadWholeNumber(QString::fromLatin1(c.field), value), c.valid)
            << c.field;
        EXPECT_EQ(value, c.valid ? c.value : -99) << c.field;
    }
}

}  // namespace
